#include "io/JpegPicture.h"

#include <QGuiApplication>
#include <QScreen>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <memory>

namespace kurvano {

namespace {

constexpr JDIMENSION MaxSide = JpegMaxSide;

// libjpeg reports a fatal error by calling error_exit, which must not
// return. We jump back to the setjmp of the function that made the
// decompressor (DecodeToBuffer, CoefficientsWithinBound); those functions
// and everything they call hold only trivially destructible objects, so the
// jump skips no destructor.
struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(manager->Jump, 1);
}

// libjpeg goes on after a warning (corrupt data, a premature end, extra
// bytes), patching what it could not read. The first warning of any kind
// ends the decoding as a failure, before any more of the picture is worked
// on; trace messages (levels 0 and up) are ignored.
void FailOnWarning(j_common_ptr cinfo, int msgLevel) {
    if (msgLevel < 0)
        JumpOnError(cinfo);
}

// Nothing is printed.
void SilenceMessage(j_common_ptr /*cinfo*/) {}

// Installs the error handling above on cinfo; errors jump to errors->Jump.
void UseErrorManager(jpeg_decompress_struct* cinfo, ErrorManager* errors) {
    cinfo->err = jpeg_std_error(&errors->Base);
    errors->Base.error_exit = JumpOnError;
    errors->Base.emit_message = FailOnWarning;
    errors->Base.output_message = SilenceMessage;
}

// Makes the decompressor read data up to the first scan; an error jumps to
// the caller's setjmp.
void ReadHeader(jpeg_decompress_struct* cinfo, const unsigned char* data, unsigned long size) {
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, size);
    jpeg_read_header(cinfo, TRUE);
}

// No DCT coefficient of an 8 x 8 block of 8-bit samples exceeds 1024 in
// magnitude (a block of full-contrast samples laid out like one of the
// cosines reaches it). A quantized coefficient that stands for more than
// twice that comes from no picture, whatever the encoder's rounding or
// overshoot of the samples.
constexpr long CoefficientBound = 2 * 1024;

// Arithmetic-coded data that meets a marker goes on with zero bits, as that
// coding has it, so a stream cut short and closed with a marker decodes
// without a warning. What the zero bits decode to beyond the cut is mostly
// coefficients far beyond CoefficientBound; a real picture never has one.
// True when every coefficient of the stream is within the bound; a stream
// without any data for a component (a progressive one that ends early)
// passes for that component. Reads the whole stream into coefficient
// arrays, so only for arithmetic coding, which libjpeg cannot vouch for.
bool CoefficientsWithinBound(const unsigned char* data, unsigned long size) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    UseErrorManager(&cinfo, &errors);
    if (setjmp(errors.Jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    ReadHeader(&cinfo, data, size);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&cinfo);
    auto* common = reinterpret_cast<j_common_ptr>(&cinfo);
    bool within = true;
    for (int c = 0; c < cinfo.num_components && within; ++c) {
        const jpeg_component_info& component = cinfo.comp_info[c];
        const JQUANT_TBL* table = component.quant_table;
        if (table == nullptr)
            continue; // in no scan: all its coefficients are zero
        for (JDIMENSION row = 0; row < component.height_in_blocks && within; ++row) {
            const JBLOCKARRAY blocks =
                cinfo.mem->access_virt_barray(common, coefficients[c], row, 1, FALSE);
            for (JDIMENSION column = 0; column < component.width_in_blocks && within; ++column)
                for (int k = 0; k < DCTSIZE2; ++k) {
                    const long quantized = std::labs(blocks[0][column][k]);
                    const long step = table->quantval[k];
                    // The coefficient before quantization was at least this.
                    if (quantized != 0 && quantized * step - step / 2 > CoefficientBound) {
                        within = false;
                        break;
                    }
                }
        }
    }
    jpeg_destroy_decompress(&cinfo);
    return within;
}

// The decoded pixels, plain data only.
struct RawPicture {
    int Width;
    int Height;
    int Components;  // 3: RGB triples, 1: palette indices
    int PaletteSize; // entries of Palette in use
    unsigned char Palette[256][3];
    unsigned char* Pixels; // Width * Components bytes a row, malloc'd
};

// Decodes data into out (out->Pixels to be freed by the caller even on
// failure). True when the stream was decoded completely without a warning.
bool DecodeToBuffer(const unsigned char* data, unsigned long size, bool palette, RawPicture* out) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    UseErrorManager(&cinfo, &errors);
    if (setjmp(errors.Jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    ReadHeader(&cinfo, data, size);
    // Refused before anything of the size the header claims is allocated or
    // decoded.
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > MaxSide ||
        cinfo.image_height > MaxSide) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (cinfo.arith_code && !CoefficientsWithinBound(data, size)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB; // YCbCr (or grey) to RGB, chroma upsampled
    if (palette) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = JpegPaletteColours;
    }
    jpeg_start_decompress(&cinfo);

    out->Width = static_cast<int>(cinfo.output_width);
    out->Height = static_cast<int>(cinfo.output_height);
    out->Components = cinfo.output_components;
    const std::size_t stride =
        static_cast<std::size_t>(cinfo.output_width) * static_cast<std::size_t>(out->Components);
    out->Pixels = static_cast<unsigned char*>(
        std::malloc(stride * static_cast<std::size_t>(cinfo.output_height)));
    if (out->Pixels == nullptr) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->Pixels + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    if (palette) {
        // The palette the quantizer chose for this picture.
        out->PaletteSize = cinfo.actual_number_of_colors;
        for (int i = 0; i < out->PaletteSize && i < 256; ++i)
            for (int c = 0; c < 3; ++c)
                out->Palette[i][c] = cinfo.colormap[c][i];
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};

} // namespace

JpegColours JpegColoursForDepth(int bitsPerPixel) {
    return bitsPerPixel <= 8 ? JpegColours::Palette : JpegColours::TrueColour;
}

int DisplayColourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->depth() : 24;
}

QImage DecodeJpeg(QByteArrayView data, JpegColours colours) {
    if (data.isEmpty())
        return {};
    RawPicture raw{};
    const bool decoded = DecodeToBuffer(reinterpret_cast<const unsigned char*>(data.data()),
                                        static_cast<unsigned long>(data.size()),
                                        colours == JpegColours::Palette, &raw);
    const std::unique_ptr<unsigned char, FreeDeleter> pixels(raw.Pixels);
    if (!decoded)
        return {};

    const bool indexed = raw.Components == 1;
    QImage image(raw.Width, raw.Height, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (image.isNull())
        return {};
    if (indexed) {
        QList<QRgb> table;
        table.reserve(raw.PaletteSize);
        for (int i = 0; i < raw.PaletteSize; ++i)
            table.push_back(qRgb(raw.Palette[i][0], raw.Palette[i][1], raw.Palette[i][2]));
        image.setColorTable(table);
    }
    const std::size_t stride =
        static_cast<std::size_t>(raw.Width) * static_cast<std::size_t>(raw.Components);
    for (int y = 0; y < raw.Height; ++y)
        std::memcpy(image.scanLine(y), pixels.get() + stride * static_cast<std::size_t>(y), stride);
    return image;
}

QImage DecodeJpegForDisplay(QByteArrayView data) {
    return DecodeJpeg(data, JpegColoursForDepth(DisplayColourDepth()));
}

} // namespace kurvano
