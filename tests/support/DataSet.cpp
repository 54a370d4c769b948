/*
 * Copies recursively over what dir already holds; a failed copy throws
 * std::filesystem::filesystem_error.
 */
#include "tests/support/DataSet.h"

#include <filesystem>

void CopyDataSet(const TempDir& dir)
{
    std::filesystem::copy(DNV_TEST_DATA, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
