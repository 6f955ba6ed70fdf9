#pragma once
// An SQLite VFS that forwards every call to the default one and passes each file-changing call
// (write, truncate, sync, delete) through FaultPoint first. The key/value store opens its
// database through it, so fault-injection tests can stop inside a commit.
namespace gf {

// Registers the VFS on first use and returns its name for sqlite3_open_v2; null when SQLite has
// no default VFS to wrap (the store then opens with the default).
const char* sqliteSeamVfsName();

}  // namespace gf
