// The functions the page calls: one plot session for the page's lifetime,
// its picture, readout and cursor, the vertex text reader and writer, the
// exact formula, the main window's layout table and the speed test. Each
// call turns a page event into the session's terms; what it does is the
// session's. Texts go out through one buffer that stays valid until the next
// call that returns a text. The module exports the functions named in
// CMakeLists.txt beside this file; one defined here must be named there too.

#include "PagePicture.h"
#include "PageReadout.h"
#include "PageSession.h"
#include "base/Clocks.h"
#include "curve/VertexText.h"
#include "exact/ExactPolynomial.h"
#include "exact/Formula.h"
#include "exact/RationalText.h"
#include "help/SpeedTest.h"
#include "main/MainLayout.h"
#include "session/PlotFigures.h"
#include "session/PlotSession.h"
#include "session/ShareLink.h"
#include "session/VertexFileHead.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <emscripten.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kurvano;
using namespace kurvano::web;

// What the session tells the page beyond the picture and the readout, which
// the page reads after each call: the announcements, kept until taken.
class PageListener final : public SessionListener {
public:
    void Announce(const Announcement& announcement) override {
        if (Pending.size() < MaxPending)
            Pending.push_back(announcement);
    }
    static constexpr std::size_t MaxPending = 16;
    std::vector<Announcement> Pending;
};

// The page's millisecond clock (the monotonic one that its timing uses).
class PageTicks final : public TickClock {
public:
    std::uint32_t Ticks() const override {
        return static_cast<std::uint32_t>(
            static_cast<std::uint64_t>(std::floor(emscripten_get_now())));
    }
};

class PageTimeOfDay final : public TimeOfDayClock {
public:
    TimeOfDay NowUtc() const override {
        const auto now = std::chrono::system_clock::now();
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
            (24LL * 60 * 60 * 1000);
        return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
                static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
    }
};

struct Page {
    PagePicture Picture;
    ChangedBox Changed;
    PageReadout Readout;
    PageTimeOfDay Clock;
    PageTicks Ticks;
    EngineState Engine;
    PlotSession Session{Engine, Picture.Surface(), Readout, Clock};
    PageListener Listener;
    NevilleTable SpeedTestNeville; // the speed test's own scratch table
    std::string Text;              // the last text handed out
    VertexList Read;               // the last vertex text read and accepted
    std::string ReadHead;          // the comment lines at its head
    std::string FileHead;          // those of the file opened last, for a save
};

Page& ThePage() {
    static Page page;
    static const bool listening = (page.Session.SetListener(&page.Listener), true);
    (void)listening;
    return page;
}

PointerKind KindOf(int kind) {
    return kind == 1 ? PointerKind::Pen : kind == 2 ? PointerKind::Touch : PointerKind::Mouse;
}

// The buttons held, as the page's event gives them: bit 0 the left, bit 1
// the right.
PointerButtons HeldOf(int buttons) {
    return {(buttons & 1) != 0, (buttons & 2) != 0};
}

const char* HandOut(std::string text) {
    Page& page = ThePage();
    page.Text = std::move(text);
    return page.Text.c_str();
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

void AppendRow(std::string& out, const char* name, const main_layout::ControlLayout& row) {
    if (out.size() > 1)
        out += ',';
    AppendJsonString(out, name);
    out += ":{\"left\":" + std::to_string(row.Left) + ",\"top\":" + std::to_string(row.Top) +
           ",\"width\":" + std::to_string(row.Width) + ",\"height\":" + std::to_string(row.Height) +
           ",\"caption\":";
    AppendJsonString(out, row.Caption);
    out += ",\"hint\":";
    AppendJsonString(out, row.Hint);
    out += ",\"tab\":" + std::to_string(row.TabOrder) + "}";
}

} // namespace

PlotSession& kurvano::web::ThePageSession() {
    return ThePage().Session;
}

extern "C" {

void kv_start(const char* text, int length) {
    Page& page = ThePage();
    VertexList start;
    if (text != nullptr) {
        const VertexTextReading reading =
            ReadVertexText(std::string_view(text, static_cast<std::size_t>(length)));
        if (reading.Ok())
            start = reading.Value();
    }
    page.Session.Start(start);
}

const std::uint8_t* kv_pixels() {
    return ThePage().Picture.Rgba();
}

// Brings the RGBA bytes up to date; the box that changed is then read with
// kv_changed(0 ... 3): left, top, right, bottom.
void kv_take_changes() {
    Page& page = ThePage();
    page.Changed = page.Picture.TakeChanges();
}

int kv_changed(int edge) {
    const ChangedBox& box = ThePage().Changed;
    switch (edge) {
    case 0:
        return box.Left;
    case 1:
        return box.Top;
    case 2:
        return box.Right;
    default:
        return box.Bottom;
    }
}

// A press of the button (0 the left, 2 the right) by a pointer of the kind
// (0 mouse, 1 pen, 2 touch).
void kv_press(int button, int kind, int x, int y) {
    ThePage().Session.Press({button == 0, button == 2}, KindOf(kind), x, y);
}

void kv_move(int buttons, int kind, int x, int y) {
    ThePage().Session.Move(HeldOf(buttons), KindOf(kind), x, y);
}

void kv_release(int x, int y) {
    ThePage().Session.Release(x, y);
}

void kv_cancel() {
    ThePage().Session.Cancel();
}

void kv_long_press() {
    ThePage().Session.LongPressElapsed();
}

int kv_long_press_ms() {
    return LongPressMs;
}

// 1 while a finger holds a vertex that the long press would remove.
int kv_long_press_pending() {
    return ThePage().Session.LongPressPending() ? 1 : 0;
}

void kv_pointer_left() {
    ThePage().Session.PointerLeft();
}

void kv_set_touch_reach(int pixels) {
    ThePage().Session.SetTouchReach(pixels);
}

// A key of the focused plot (the session's key codes); 1 when it acted.
int kv_key(int key, int large) {
    if (key < 0 || key >= PlotKeyCount)
        return 0;
    return ThePage().Session.Key(static_cast<PlotKey>(key), large != 0);
}

void kv_focus(int focused) {
    if (focused != 0)
        ThePage().Session.FocusIn();
    else
        ThePage().Session.FocusOut();
}

int kv_selected() {
    return ThePage().Session.Selected();
}

// The plot's description as JSON: {"method":m,"count":n,"formula":"..."}.
const char* kv_description() {
    const PlotSummary summary = ThePage().Session.Description();
    std::string out = "{\"method\":" + std::to_string(summary.Method) +
                      ",\"count\":" + std::to_string(summary.Count) + ",\"formula\":";
    AppendJsonString(out, summary.Formula);
    return HandOut(out + "}");
}

// "[k] (X,Y)" for vertex k, 1-based in x order; empty for none.
const char* kv_vertex_name(int k) {
    return HandOut(ThePage().Session.VertexName(k));
}

// How many announcements wait to be taken.
int kv_announcement_count() {
    return static_cast<int>(ThePage().Listener.Pending.size());
}

// The announcements since the last call, oldest first, as a JSON array of
// {"id":i,"index":k,"x":x,"y":y,"count":n}.
const char* kv_take_announcements() {
    std::vector<Announcement>& pending = ThePage().Listener.Pending;
    std::string out = "[";
    for (const Announcement& a : pending) {
        if (out.size() > 1)
            out += ',';
        out += "{\"id\":" + std::to_string(static_cast<int>(a.Id)) +
               ",\"index\":" + std::to_string(a.Index) + ",\"x\":" + std::to_string(a.At.X) +
               ",\"y\":" + std::to_string(a.At.Y) + ",\"count\":" + std::to_string(a.Count) + "}";
    }
    pending.clear();
    return HandOut(out + "]");
}

int kv_cursor() {
    return static_cast<int>(ThePage().Session.Cursor());
}

// The vertex whose hit box holds (x, y), 0 for none.
int kv_vertex_at(int x, int y) {
    const PlotState& plot = ThePage().Session.Plot();
    return VertexAt(plot, x, y, plot.VertexCount);
}

int kv_dragging() {
    return ThePage().Session.Dragging();
}

const char* kv_readout_text() {
    return HandOut(ThePage().Readout.Text());
}

int kv_readout_left() {
    return ThePage().Readout.Left();
}

int kv_readout_top() {
    return ThePage().Readout.Top();
}

void kv_draw_vertices() {
    ThePage().Session.DrawVertices();
}

int kv_select_method(int method) {
    return ThePage().Session.SelectMethod(method);
}

int kv_method() {
    return ThePage().Session.Controls().Method;
}

void kv_set_points(int points) {
    ThePage().Session.SetPoints(points);
}

int kv_points() {
    return ThePage().Session.Controls().Points;
}

void kv_set_precision(int precision) {
    ThePage().Session.SetPrecision(precision);
}

int kv_precision() {
    return ThePage().Session.Controls().Precision;
}

void kv_set_show_pos(int checked) {
    ThePage().Session.SetShowPos(checked != 0);
}

int kv_undo() {
    return ThePage().Session.Undo();
}

int kv_redo() {
    return ThePage().Session.Redo();
}

// Reads a vertex text; on success the set is kept for kv_take_read. Returns
// the empty text when accepted, else the reader's refusal.
const char* kv_read_text(const char* text, int length) {
    Page& page = ThePage();
    const std::string_view bytes(text == nullptr ? "" : text,
                                 text == nullptr ? 0 : static_cast<std::size_t>(length));
    const VertexTextReading reading = ReadVertexText(bytes);
    page.Read = reading.Ok() ? reading.Value() : VertexList();
    page.ReadHead = reading.Ok() ? LeadingComments(bytes) : std::string();
    return HandOut(reading.Error());
}

// Where a vertex text came from: a file keeps its head comments for a save;
// the copy kept in the browser's storage from an earlier visit stays unsaved
// work once restored, as it was when that visit ended.
enum ReadSource : int { FromFile = 0, FromPaste = 1, FromLink = 2, FromRecoveryCopy = 3 };

ChangeKind ChangeOf(int source) {
    switch (source) {
    case FromPaste:
        return ChangeKind::PasteVertices;
    case FromRecoveryCopy:
        return ChangeKind::RestoreVertices;
    default:
        return ChangeKind::OpenVertices;
    }
}

// The set last read and accepted becomes the plot's, one undo step: a paste,
// an open of a file or a link, or a restored copy. A paste or a file is the
// user's and obeys a host page's editing limit: 0 when the limit refused it
// (the plot unchanged), else 1.
int kv_take_read(int source) {
    Page& page = ThePage();
    if (page.Read.empty())
        return 1;
    if (source == FromFile || source == FromPaste) {
        if (!page.Session.ReplaceByUser(ChangeOf(source), page.Read))
            return 0;
    } else {
        page.Session.ReplaceVertices(ChangeOf(source), page.Read);
    }
    if (source == FromFile) {
        page.FileHead = page.ReadHead;
        page.Session.Editor().MarkSaved();
    }
    return 1;
}

// The set was written to a file (downloaded) as it stands.
void kv_mark_saved() {
    ThePage().Session.Editor().MarkSaved();
}

// 1 when the set is work that closing the page would lose: it differs from
// the set last started with, opened from a file or saved.
int kv_has_unsaved_work() {
    return ThePage().Session.HasUnsavedWork() ? 1 : 0;
}

// The vertex file to save: the set under the head comments of the file
// opened last, as the window writes its file again.
const char* kv_file_text() {
    Page& page = ThePage();
    return HandOut(VertexTextWithHead(page.FileHead, page.Session.CurrentVertices()));
}

// The page's address fragment for the set and the method shown, as the
// window's Share writes its link: "#v=X,Y;X,Y&m=lagrange".
const char* kv_link_fragment() {
    Page& page = ThePage();
    return HandOut(ShareFragment(page.Session.CurrentVertices(), page.Session.Controls().Method));
}

const char* kv_vertex_text() {
    return HandOut(WriteVertexText(ThePage().Session.CurrentVertices()));
}

// The exact formula of the current set, as the window writes it.
enum FormulaForm : int { FormulaListingForm = 0, FormulaCommentForm = 1 };

// In the listing form (one line a power, then the written form, as
// kurvano-render --formula prints it), or as the comment lines that Copy puts
// below the vertex list.
const char* kv_formula(int form) {
    const Formula formula = ExactFormula(ThePage().Session.CurrentVertices());
    return HandOut(form == FormulaCommentForm ? FormulaComment(formula) : FormulaListing(formula));
}

// The polynomial's value at x = numerator / denominator, exactly: "p/q" in
// lowest terms (or "p"); empty for a denominator that is not positive.
const char* kv_value_at(int numerator, int denominator) {
    if (denominator <= 0)
        return HandOut({});
    const VertexList vertices = ThePage().Session.CurrentVertices();
    const Rational x = Rational(Integer(numerator)) / Rational(Integer(denominator));
    return HandOut(ExactText(PolynomialValue(InterpolatingCoefficients(vertices), x)));
}

// How far the user may change the set (a host page's task): 0 every edit,
// 1 a fixed count, 2 a fixed count and fixed x, 3 none. Others are ignored.
void kv_set_edit_limit(int limit) {
    if (limit >= 0 && limit <= static_cast<int>(EditLimit::ViewOnly))
        ThePage().Session.Editor().SetLimit(static_cast<EditLimit>(limit));
}

// The plot as a file, the same bytes as the window's Export and
// kurvano-render write for the set: kind 0 an SVG picture, 1 a pgfplots
// figure in a standalone document, 2 the tikzpicture alone. Drawn at full
// precision with the method shown.
const char* kv_export(int kind) {
    Page& page = ThePage();
    const VertexList vertices = page.Session.CurrentVertices();
    const InterpolationMethod method = page.Session.Controls().Method;
    if (kind == 0)
        return HandOut(PlotSvg(vertices, method, 1, page.Session.Overlays()));
    TikzOptions options;
    options.PictureOnly = kind == 2;
    // In the Working view's orientation, as the window exports it.
    const Orientation orientation =
        page.Session.Overlays().UpwardsReadout ? Orientation::Mathematical : Orientation::Screen;
    return HandOut(PlotTikz(vertices, method, options, orientation));
}

const char* kv_layout() {
    namespace layout = main_layout;
    std::string out = "{";
    AppendRow(out, "Image1", layout::Image1);
    AppendRow(out, "Label1", layout::Label1);
    AppendRow(out, "Label2", layout::Label2);
    AppendRow(out, "Label3", layout::Label3);
    AppendRow(out, "Button1", layout::Button1);
    AppendRow(out, "SpinEdit1", layout::SpinEdit1);
    AppendRow(out, "SpinEdit2", layout::SpinEdit2);
    AppendRow(out, "Button2", layout::Button2);
    AppendRow(out, "Button3", layout::Button3);
    AppendRow(out, "RadioGroup1", layout::RadioGroup1);
    AppendRow(out, "CheckBox1", layout::CheckBox1);
    out += ",\"MethodItems\":[";
    for (std::size_t i = 0; i < layout::MethodItems.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, layout::MethodItems[i]);
    }
    out += "],\"ClientWidth\":" + std::to_string(layout::ClientWidth) +
           ",\"ClientHeight\":" + std::to_string(layout::ClientHeight) +
           ",\"PointsMin\":" + std::to_string(layout::PointsMin) +
           ",\"PointsMax\":" + std::to_string(layout::PointsMax) +
           ",\"PrecisionMin\":" + std::to_string(layout::PrecisionMin) +
           ",\"PrecisionMax\":" + std::to_string(layout::PrecisionMax) + "}";
    return HandOut(std::move(out));
}

// One measurement of the speed test over the current vertices: the count of
// evaluations of the method in one second of the page's clock. The page runs
// the three one after the other, so that each row shows as it is done.
int kv_speed_test(int method) {
    Page& page = ThePage();
    const PlotState& plot = page.Session.Plot();
    const NewtonTable& newton = page.Session.Newton();
    constexpr double x = SpeedTestAbscissa;
    NevilleTable& neville = page.SpeedTestNeville;
    switch (method) {
    case MethodLagrange:
        return CountEvaluations([&] { return LagrangeValue(plot, x); }, page.Ticks);
    case MethodNeville:
        return CountEvaluations([&] { return NevilleValue(plot, neville, x); }, page.Ticks);
    default:
        return CountEvaluations([&] { return NewtonValue(plot, newton, x); }, page.Ticks);
    }
}

} // extern "C"
