// The data-set builder is a list of writers, each adding the files of one format
// or one part of the game; each registers itself from its own source file.
#pragma once

// Writes into the working directory, which is the data folder; false on failure.
using DataWriterFunction = bool (*)();

struct DataWriterRegistration {
    // Writers run in ascending order (folders first, then files that need them).
    DataWriterRegistration(const char* name, int order, DataWriterFunction write);
};

#define DNV_REGISTER_DATA_WRITER(name, order, function) \
    static DataWriterRegistration g_DataWriter_##function(name, order, function)
