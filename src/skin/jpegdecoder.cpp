/*
 * Decodes JPEG data from memory with libjpeg in two guarded steps, header then pixels, each with
 * its own setjmp, so a fatal libjpeg error returns false there instead of ending the process. The
 * error manager formats libjpeg's message into the session before jumping, and callers turn it
 * into the reason of a failed DecodedPicture. `failure` destroys the decompressor only once it was
 * created. Between the steps DecodeJpeg checks the pixel size against a limit and allocates the
 * QImage whose rows libjpeg fills directly.
 */
#include "skin/jpegdecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error through error_exit, which must not return; it jumps back to
// the frame that started the step. The steps below keep no C++ objects alive across the jump.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failDecoding(j_common_ptr info) {
    // Valid because `base` is the first member: `info->err` points at the whole ErrorManager.
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings are dropped, except running out of data: libjpeg would fill the rest with grey.
void onMessage(j_common_ptr info, int level) {
    // Level -1 is a warning; premature end of data is made fatal.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        failDecoding(info);
}

void silence(j_common_ptr) {}

struct Session {
    jpeg_decompress_struct info;
    ErrorManager errors;
    bool created = false;
};

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Layout = JCS_EXT_BGRA; // QImage::Format_RGB32 in memory: B, G, R, 0xFF
#else
// Big-endian memory holds the same 0xFFRRGGBB word as FF, R, G, B.
constexpr J_COLOR_SPACE kRgb32Layout = JCS_EXT_ARGB;
#endif

bool readHeader(Session& session, const unsigned char* data, unsigned long size) {
    session.info.err = jpeg_std_error(&session.errors.base);
    session.errors.base.error_exit = failDecoding;
    session.errors.base.emit_message = onMessage;
    session.errors.base.output_message = silence;
    session.errors.message[0] = '\0';
    // A jump from create or header reading lands here; `created` then tells `failure` whether
    // there is anything to destroy.
    if (setjmp(session.errors.jump))
        return false;
    jpeg_create_decompress(&session.info);
    session.created = true;
    jpeg_mem_src(&session.info, data, size);
    jpeg_read_header(&session.info, TRUE);
    // Set before the output dimensions are computed, since they depend on the output colour space.
    session.info.out_color_space = kRgb32Layout;
    jpeg_calc_output_dimensions(&session.info);
    return true;
}

bool readPixels(Session& session, unsigned char* bits, qsizetype bytesPerLine) {
    // Its own setjmp: readHeader's frame has returned, so its jump target is no longer usable.
    if (setjmp(session.errors.jump))
        return false;
    jpeg_start_decompress(&session.info);
    while (session.info.output_scanline < session.info.output_height) {
        // Each scanline goes straight into its QImage row, stepping by the image's stride.
        JSAMPROW row = bits + qsizetype(session.info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&session.info, &row, 1);
    }
    jpeg_finish_decompress(&session.info);
    return true;
}

DecodedPicture failure(Session& session, const QString& reason) {
    if (session.created)
        jpeg_destroy_decompress(&session.info);
    return {QImage(), reason};
}

} // namespace

DecodedPicture DecodeJpeg(QByteArrayView data, qint64 maxBytes) {
    if (data.isEmpty())
        return {QImage(), QStringLiteral("empty file")};
    Session session;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (!readHeader(session, bytes, static_cast<unsigned long>(data.size())))
        return failure(session, QString::fromLocal8Bit(session.errors.message));

    const int width = int(session.info.output_width);
    const int height = int(session.info.output_height);
    // In 64 bits so large sizes cannot overflow: 8000 x 8000 x 4 = 256,000,000 bytes passes the
    // default limit of 268,435,456; 9000 x 9000 x 4 = 324,000,000 fails.
    if (qint64(width) * height * 4 > maxBytes)
        return failure(session, QStringLiteral("picture of %1 x %2 is too large").arg(width).arg(height));
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return failure(session, QStringLiteral("out of memory"));

    if (!readPixels(session, image.bits(), image.bytesPerLine()))
        return failure(session, QString::fromLocal8Bit(session.errors.message));
    jpeg_destroy_decompress(&session.info);
    return {image, QString()};
}

std::optional<QSize> JpegSize(QByteArrayView data) {
    if (data.isEmpty())
        return std::nullopt;
    Session session;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (!readHeader(session, bytes, static_cast<unsigned long>(data.size()))) {
        // Only frees the decompressor; the reason is not wanted here.
        failure(session, {});
        return std::nullopt;
    }
    const QSize size(int(session.info.output_width), int(session.info.output_height));
    jpeg_destroy_decompress(&session.info);
    return size;
}
