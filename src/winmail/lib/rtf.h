// Compressed RTF (MS-OXRTFCP): the values of PR_RTF_COMPRESSED to RTF text.
#pragma once

#include "winmail/lib/tnef.h"

#include <cstdint>

namespace tnef {

struct MapiProperty;

constexpr uint32_t RTF_COMPRESSED_MAGIC = 0x75465A4C;   // "LZFu"
constexpr uint32_t RTF_UNCOMPRESSED_MAGIC = 0x414C454D; // "MELA"
constexpr unsigned RTF_DICTIONARY_SIZE = 4096;
constexpr unsigned RTF_INITIAL_TEXT_SIZE = 207;

// One slot per value plus a closing null; a slot is null where the value's
// magic was not recognised.
BodyBuffer **extract_rtf_bodies(const MapiProperty *prop);

// The body of one value, or null when its magic is neither of the two.
BodyBuffer *get_rtf_data_from_buf(uint64_t len, const unsigned char *data);

// Decodes `lenc` bytes of compressed data into `dest`, a zero-filled buffer of
// `lenu` bytes. Returns false (after the overrun report) when the data or the
// room ran out before the end marker.
bool decompress_rtf_data(const unsigned char *src, uint64_t lenc, unsigned char *dest,
                         uint64_t lenu);

// The CRC of MS-OXRTFCP (reflected 0xEDB88320, no final inversion).
uint32_t rtf_crc32(const unsigned char *data, uint64_t len);

// The 207-byte text that every dictionary starts with.
extern const char RTF_INITIAL_TEXT[RTF_INITIAL_TEXT_SIZE + 1];

} // namespace tnef
