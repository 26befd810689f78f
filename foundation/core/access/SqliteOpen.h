#pragma once

#include <QString>

struct sqlite3;

// The one way the program opens an SQLite file. The files live in a folder
// several people share, and a report names the file it reads, so what a file
// holds and what a statement asks may come from someone else: every connection
// gets SQLite's defences for that before its first statement.
//   - defensive mode: no statement may corrupt the file on purpose (writing the
//     schema table, turning the journal off, ...);
//   - the schema is not trusted: views, triggers, generated columns and indexes
//     of a file call only functions that have no effect outside their result
//     (SQLite's own), never the program's;
//   - the two-argument fts3_tokenizer(), which takes a pointer from SQL, is off
//     (and its one-argument form no longer tells where SQLite's code lies).
namespace sqlite_open {

// Opens `path` as sqlite3_open_v2 does, with `flags`, and turns the defences on.
// A relative path is taken from the working folder, never as a URI. Returns
// SQLite's result code; on failure `*db` may still hold a handle that tells why,
// which the caller closes.
int open(const QString& path, int flags, sqlite3** db);

}  // namespace sqlite_open
