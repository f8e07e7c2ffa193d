// The plot picture on the desktop: its pixels in a toolkit image that copies
// on write.

#include "picture/PlotPicture.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

// Draws one scene through the Canvas interface into both kinds of picture and compares the
// results, then checks what happens to a held copy of the image when the picture is drawn on
// again. The scene comes in two layers, a fixed background and a line and ellipse over it. The
// copy test works in rounds: take a shared copy, draw once, then look at the copy, the picture and
// the count of notices.
void Field(Canvas& canvas) {
    canvas.SetBrush(clBlack, bsSolid);
    canvas.FillRect(0, 0, PlotWidth, PlotHeight);
    canvas.SetPenColour(clGray);
    canvas.MoveTo(10, 20);
    canvas.LineTo(300, 20);
    canvas.SetFontColour(clWhite);
    canvas.TextOut(15, 260, "KVX");
}

void Drawing(Canvas& canvas) {
    canvas.DrawFixed(Field);
    canvas.SetPenColour(clAqua);
    canvas.MoveTo(10, 280);
    canvas.LineTo(400, 11);
    canvas.SetPenColour(clYellow);
    canvas.Ellipse(96, 46, 104, 54);
}

// The image is the plain picture's drawing, pixel for pixel, in RGB32.
TEST(PlotPicture, TheImageHoldsThePixelsOfThePlainPicture) {
    PlotPicture picture;
    EXPECT_EQ(picture.Image().pixel(0, 0), qRgb(255, 255, 255)) << "a new picture is white";
    PixelPicture plain;
    Drawing(picture);
    Drawing(plain);
    ASSERT_EQ(picture.Image().format(), QImage::Format_RGB32);
    ASSERT_EQ(picture.Image().size(), QSize(PlotWidth, PlotHeight));
    EXPECT_EQ(picture.Image(), ImageOf(plain));
    // The ellipse spans x from 96 and y from 46 to 54, so its outline touches column 96 at the
    // middle row, 50.
    EXPECT_EQ(picture.Image().pixel(96, 50), qRgb(255, 255, 0));
    EXPECT_EQ(ImageOf(plain).pixel(100, 20), qRgb(128, 128, 128));
}

TEST(PlotPicture, ACopyOfTheImageKeepsItsPixelsWhileThePictureIsDrawnOn) {
    PlotPicture picture;
    picture.DrawFixed(Field);
    const QImage field = picture.Image().copy();
    int notices = 0;
    picture.SetChangeHandler([&notices] { ++notices; });

    // Each kind of drawing, after a plain (shared) copy of the image is taken.
    const std::function<void()> drawings[] = {
        [&] { picture.LineTo(200, 200); },
        [&] {
            picture.PolylineTo(std::vector<Vertex>{{30, 40}, {50, 90}});
        },
        [&] { picture.Ellipse(10, 10, 30, 30); },
        [&] { picture.FillRect(5, 5, 9, 9); },
        [&] { picture.TextOut(100, 100, "KVX"); },
        [&] { picture.DrawFixed(Field); },
    };
    for (std::size_t k = 0; k < std::size(drawings); ++k) {
        // Takes the previous round's changes first, so that this round's drawing gives exactly one
        // notice. The pen colour and the move must add none.
        picture.TakeChanges();
        picture.SetPenColour(clYellow);
        picture.MoveTo(0, 0);
        const QImage before = picture.Image();
        // Unlike the shared copy above, copy() has pixels of its own, so it still shows the old
        // state if a drawing writes into shared ones.
        const QImage kept = before.copy();
        drawings[k]();
        EXPECT_EQ(before, kept) << "drawing " << k;
        EXPECT_NE(picture.Image(), kept) << "drawing " << k;
        EXPECT_EQ(notices, static_cast<int>(k) + 1);
    }
    EXPECT_EQ(picture.Image(), field) << "the last drawing puts the field back";
}

} // namespace
} // namespace kurvano
