// Label-value store: finds labelled values in files and texts and replaces
// them in place in an open file.
#pragma once

#include <string>

// File members. The file is opened by the caller for reading and writing,
// untranslated; offsets count every byte, but CR bytes are never compared or
// copied while scanning.

// Offset just past the first occurrence of label at or after start; -1 when there is none.
int get_label_end_pos(int handle, int start, const char* label);
// The value that begins at offset, up to the first character of end_text or
// the file's end; at most 999 characters, in a buffer the next file read overwrites.
const char* get_variable_of_label_pos(int handle, int offset, const char* end_text);
// The value after the label's first occurrence, up to LF; the empty text when absent.
const char* get_variable_of_label(int handle, const char* label);
// Replaces the label's value (the rest of its line) by value and CR LF. An
// absent label is added as a new line at the file's end. 0 when done; -1 when
// the file could not take the change (a full disk, a size limit, a file open
// only for reading), in which case a growing change has left every byte as it was.
int set_variable_of_label(int handle, const char* label, const char* value);
// The same change on a file's bytes in memory: afterwards bytes hold exactly
// what set_variable_of_label would leave in a file that held them.
void set_variable_of_label_of_bytes(std::string& bytes, const char* label, const char* value);
// Deletes count bytes at offset when count is positive; opens a gap of -count
// bytes there when it is negative. Every following byte keeps its order.
// 0 when done; -1 on failure. A gap that does not fit changes nothing.
int remove_from_file(int handle, int offset, int count);

// Text members, on a terminated text in memory.

// Index of the last character of the first occurrence of label at or after
// start; -1 when there is none.
int get_label_end_pos_of_string(const char* text, int start, const char* label);
// The value that begins at index + 1, up to the first character of end_text
// or the text's end; at most 999 characters, in a buffer the next text read overwrites.
const char* get_variable_of_label_pos_of_string(const char* text, int index, const char* end_text);
// The value after the label's first occurrence, up to LF; the empty text when absent.
const char* get_variable_of_label_of_string(const char* text, const char* label);
// As above, ended by the first character of end_text.
const char* get_variable_of_label_with_end_char_of_string(const char* text, const char* label, const char* end_text);
