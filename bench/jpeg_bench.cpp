// Decoding of the credits picture, and of the same bytes under a frame
// header that claims far more than they hold: refused at the header beyond
// 4096 x 4096, and at the first warning within it.

#include "io/JpegPicture.h"

#include <QByteArray>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace kurvano;

QByteArray CreditsPicture() {
    QFile file(QStringLiteral(KURVANO_SOURCE_DIR "/assets/author.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The credits picture (baseline) with its frame header claiming side x side.
QByteArray Claiming(int side) {
    QByteArray jpeg = CreditsPicture();
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    if (frame <= 0)
        return {};
    for (const qsizetype at : {frame + 5, frame + 7}) {
        jpeg[at] = static_cast<char>(side >> 8);
        jpeg[at + 1] = static_cast<char>(side & 0xff);
    }
    return jpeg;
}

void Decode(benchmark::State& bench, const QByteArray& jpeg, bool whole) {
    if (jpeg.isEmpty()) {
        bench.SkipWithError("no picture");
        return;
    }
    for (auto _ : bench) {
        const QImage image = DecodeJpeg(jpeg, JpegColours::TrueColour);
        if (image.isNull() == whole) {
            bench.SkipWithError("unexpected result");
            return;
        }
        benchmark::DoNotOptimize(image);
    }
}

void CreditsPictureDecodes(benchmark::State& bench) {
    Decode(bench, CreditsPicture(), true);
}

void ClaimedSizeIsRefused(benchmark::State& bench) {
    Decode(bench, Claiming(static_cast<int>(bench.range(0))), false);
}

} // namespace

BENCHMARK(CreditsPictureDecodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClaimedSizeIsRefused)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
