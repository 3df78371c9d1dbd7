// Placeholders that let the layer link while its calls are being written;
// each is replaced by the real call and this file is deleted when empty.

#include "platform/crt.h"
#include "platform/sound.h"

namespace platform {
int file_open(const char*, int) { return -1; }
int file_create(const char*) { return -1; }
int file_write(int, const void*, unsigned) { return -1; }
int file_read(int, void*, unsigned) { return -1; }
long file_seek(int, long, int) { return -1; }
long file_tell(int) { return -1; }
int file_eof(int) { return -1; }
long file_length(int) { return -1; }
int file_resize(int, long) { return -1; }
int file_close(int) { return -1; }
int file_make_writable(const char*) { return -1; }
int file_delete(const char*) { return -1; }
bool file_exists(const char*) { return false; }
long find_first(const char*, FindData*) { return -1; }
int find_next(long, FindData*) { return -1; }
int find_close(long) { return -1; }
bool get_working_folder(char*, unsigned) { return false; }
}  // namespace platform

namespace platform {
BOOL sndPlaySoundA(const char*, UINT) { return {}; }
}  // namespace platform
