// Fuzzes the compressed-RTF decoder.
//
// The first byte chooses how the rest is used: 0 as a whole property value;
// 1 as a value whose size field and CRC are made right first, so that the LZ
// decoder itself is reached; 2 as raw compressed data decoded into a buffer
// whose size the next two bytes give.
#include "fuzz_input.h"
#include "winmail/lib/rtf.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quiet_decoder_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    int mode = data[0] % 3;
    // Exact-size copies: a read past the end is a sanitizer report.
    std::vector<uint8_t> value(data + 1, data + size);
    if (mode == 2) {
        if (value.size() < 2) {
            return 0;
        }
        uint64_t lenu = value[0] | (value[1] << 8);
        std::vector<uint8_t> src(value.begin() + 2, value.end());
        std::vector<uint8_t> dest(lenu ? lenu : 1, 0);
        if (!src.empty()) {
            tnef::decompress_rtf_data(src.data(), src.size(), dest.data(), lenu);
        }
        return 0;
    }
    if (mode == 1 && value.size() >= 16) {
        uint32_t compr_size = static_cast<uint32_t>(value.size() - 4);
        uint32_t crc = tnef::rtf_crc32(value.data() + 16, value.size() - 16);
        for (int k = 0; k < 4; ++k) {
            value[k] = static_cast<uint8_t>(compr_size >> (8 * k));
            value[12 + k] = static_cast<uint8_t>(crc >> (8 * k));
        }
    }
    tnef::BodyBuffer *body = tnef::get_rtf_data_from_buf(value.size(), value.data());
    if (body != nullptr) {
        free(body->data);
        free(body);
    }
    return 0;
}
