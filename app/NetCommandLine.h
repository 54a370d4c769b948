// Where network play looks for sessions and offers its own, from the command line:
// "--net-search ADDRESS" (where the search's queries go: the LAN broadcast address by
// default, 127.0.0.1 to find sessions on this machine), "--net-port N" (the port of
// the search and of a hosted session, 6000 by default) and "--net-bind ADDRESS" (the
// address a hosted session listens on, every address by default).
#pragma once

// Consumes the option at argv[i] (and its value) when it is one of these, moving i
// past it; ok is false for a missing or bad value. False for any other argument.
bool ParseNetOption(int argc, char** argv, int& i, bool& ok);
