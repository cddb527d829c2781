/*
 * Compresses a QImage to JPEG bytes in memory with libjpeg. The image is first converted to packed
 * 8-bit RGB; compress runs the whole libjpeg sequence under one setjmp, so a fatal error returns
 * false. EncoderSession's destructor releases the compressor and libjpeg's output buffer on every
 * path, success or failure. The bytes are copied out before that buffer is freed.
 */
#include "skin/jpegencoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// As in the decoder: a fatal libjpeg error jumps back instead of exiting.
struct EncoderErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void failEncoding(j_common_ptr info) {
    // Returns to the setjmp in compress, which then yields false.
    std::longjmp(reinterpret_cast<EncoderErrors*>(info->err)->jump, 1);
}

struct EncoderSession {
    jpeg_compress_struct info{};
    EncoderErrors errors{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~EncoderSession() {
        jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

// Runs the whole compression; false when libjpeg gave up. No C++ object is created between
// setjmp and a possible jump.
bool compress(EncoderSession& s, const QImage& rgb, const JpegEncoding& encoding) {
    s.info.err = jpeg_std_error(&s.errors.base);
    s.errors.base.error_exit = failEncoding;
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_compress(&s.info);
    jpeg_mem_dest(&s.info, &s.buffer, &s.size);
    s.info.image_width = JDIMENSION(rgb.width());
    s.info.image_height = JDIMENSION(rgb.height());
    s.info.input_components = 3;
    s.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s.info);
    jpeg_set_quality(&s.info, encoding.quality, TRUE);
    // A 1 x 1 sampling factor on every component keeps the colour components at full resolution.
    if (encoding.fullChroma)
        for (int i = 0; i < s.info.num_components; ++i) {
            s.info.comp_info[i].h_samp_factor = 1;
            s.info.comp_info[i].v_samp_factor = 1;
        }
    s.info.optimize_coding = encoding.optimizeCoding ? TRUE : FALSE;
    jpeg_start_compress(&s.info, TRUE);
    while (s.info.next_scanline < s.info.image_height) {
        // RGB888 rows are three bytes per pixel, matching `input_components` and JCS_RGB.
        auto* row = const_cast<JSAMPROW>(rgb.constScanLine(int(s.info.next_scanline)));
        jpeg_write_scanlines(&s.info, &row, 1);
    }
    jpeg_finish_compress(&s.info);
    return true;
}

} // namespace

QByteArray EncodeJpeg(const QImage& image, const JpegEncoding& encoding) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return {};
    EncoderSession session;
    if (!compress(session, rgb, encoding))
        return {};
    // Copied, because the session's destructor frees `buffer` when this returns.
    return QByteArray(reinterpret_cast<const char*>(session.buffer), qsizetype(session.size));
}
