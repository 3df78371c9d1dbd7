// The journal's index file: what the dialog and the page show of each kept
// file, so that neither reads every file again. The pages' parts are not in
// it but in the page itself: the index says where, and holds a check of the
// page's bytes so that a page changed since is not used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "spreads/spread_variables.h"

// One kept file as the folder's listing found it, and what was read from it.
struct IndexedFile {
    std::string name;
    std::int64_t size = 0;
    std::int64_t modified = 0;   // the listing's time of its last change
    // 1 when it was read a few seconds after its last change: a change made
    // since shows in the listing, even on a file system of coarse times.
    int settled = 0;
    int readable = 0;
    std::int64_t moment = 0;
    std::int64_t local_offset = 0;  // the local time's offset its dates were written in
    int count = 0;                  // its positions, 0 when unreadable
    unsigned char cards[MAX_POSITIONS] = {};
    unsigned char reversed[MAX_POSITIONS] = {};
    std::string line;               // its line in the dialog's list
    std::string part;               // its part of the page, as on disk (CR LF)
};

// The index file's bytes: the files under the fingerprint of the code that
// rendered their lines and parts, with their parts written one after another
// from byte parts_start of the page, ended by a check of every byte before it.
std::string compose_journal_index(const std::string& fingerprint, const std::string& page, std::size_t parts_start,
                                  const std::vector<IndexedFile>& files);
// Reads the bytes into files, their parts taken from the page; false, with
// files empty, when the bytes are damaged in any way, hold another
// fingerprint or were written for another page.
bool parse_journal_index(const std::string& bytes, const std::string& fingerprint, const std::string& page,
                         std::vector<IndexedFile>& files);
