#include "help/TForm2.h"

#include "ProgramInfo.h"
#include "help/Bevel.h"
#include "help/LinkLabel.h"
#include "help/ProgramAssets.h"
#include "help/SpeedTest.h"
#include "io/JpegPicture.h"
#include "widgets/Accessibility.h"
#include "widgets/FocusFrame.h"
#include "widgets/Fonts.h"
#include "widgets/LiveStatus.h"
#include "widgets/ProgramIcon.h"
#include "widgets/ScreenCursor.h"
#include "widgets/TabRowAccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace kurvano {

namespace {

// The credits. Fictional on purpose: nobody to be reached at these addresses.
const char* const AuthorLeadIn = QT_TRANSLATE_NOOP("kurvano::TForm2", "written by");
const char* const AuthorName = "Alex Example";
const char* const AuthorMail = "ax@example.org";
const char* const AuthorWeb = "https://example.org/ax";

const char* const AuthorPictureName = QT_TRANSLATE_NOOP("kurvano::TForm2", "Picture of the author");

const char* const LinkFailedText =
    QT_TRANSLATE_NOOP("kurvano::TForm2", "No program on this desktop could open this address:");

const char* const NotTestedYet = "???";
const char* const TestNowCaption = QT_TRANSLATE_NOOP("kurvano::TForm2", "Test now");
const char* const TestingCaption = QT_TRANSLATE_NOOP("kurvano::TForm2", "TESTING...");

// What a screen reader hears of the speed test: that it starts, before the
// program is busy for three seconds, and the three counts at once when it
// has ended.
const char* const TestStarts =
    QT_TRANSLATE_NOOP("kurvano::Announcements", "Testing, about 3 seconds");
const char* const TestResults = QT_TRANSLATE_NOOP(
    "kurvano::Announcements", "Lagrange: %1, Nevill: %2, Newton: %3 points per second");

// A link says that it opens what it names.
const char* const LinkOpens = QT_TRANSLATE_NOOP("kurvano::Announcements", "Opening %1");

QString Spoken(const char* text) {
    return QCoreApplication::translate("kurvano::Announcements", text);
}

// The keys page, one entry a line.
const char* const KeysNote[] = {
    "",
    QT_TRANSLATE_NOOP("kurvano::TForm2", "Ctrl+Z - undo,  Ctrl+Shift+Z or Ctrl+Y - redo"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "Ctrl+S - save,  Ctrl+Shift+S - save as"),
    QT_TRANSLATE_NOOP("kurvano::TForm2",
                      "Ctrl+O - open a vertex file (or drop one on the main window)"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "Ctrl+C - copy picture and vertices,  Ctrl+V - paste"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "F2 - Working,  Ctrl+E - export,  Ctrl+L - share"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "Ctrl+Shift+K - share with the class"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "Tab onto the plot, then:"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "Ctrl+Left/Right - select a vertex,  Delete - remove it"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "arrows - move it,  Shift+arrows - move it by 10"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "Insert - add a vertex"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "kurvano FILE - start with the vertices of a file"),
};

// The usage note, one entry a line.
const char* const UsageNote[] = {
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("kurvano::TForm2", "You can use mouse:"),
    "",
    QT_TRANSLATE_NOOP("kurvano::TForm2", "Left button - add/move vertex"),
    QT_TRANSLATE_NOOP("kurvano::TForm2", "Right button - remove vertex"),
    "",
    "",
    QT_TRANSLATE_NOOP("kurvano::TForm2", "sorry, but it's all :("),
};

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// A text of the window, in the user's language.
QString Shown(const char* text) {
    return QCoreApplication::translate("kurvano::TForm2", text);
}

enum class Size {
    Fixed,    // keeps the size of its row
    FitsText, // sizes itself to its text
};

// A label at (left, top), width x height, with the given face; a label that
// fits its text keeps its left edge and follows the text's width.
template <class LabelType = QLabel>
LabelType* MakeLabel(QWidget* parent, const QRect& box, const QString& text, const QFont& font,
                     Size size) {
    auto* label = new LabelType(parent);
    label->setFont(font);
    label->setText(text);
    label->setGeometry(box);
    if (size == Size::FitsText)
        label->adjustSize();
    return label;
}

// A right-aligned row caption that ends at the right edge of its box; a text
// wider than the box grows to the left.
QLabel* MakeRowCaption(QWidget* parent, const QRect& box, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(DialogFont());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int width = std::max(box.width(), QFontMetrics(label->font()).horizontalAdvance(text));
    label->setGeometry(box.right() + 1 - width, box.top(), width, box.height());
    return label;
}

Bevel* MakeBevel(QWidget* parent, const QRect& box, BevelShape shape, BevelStyle style) {
    auto* bevel = new Bevel(shape, style, parent);
    bevel->setGeometry(box);
    return bevel;
}

QLabel* MakePicture(QWidget* parent, const QRect& box) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(box);
    return picture;
}

QFont LinkFont() {
    QFont font = DialogFont();
    font.setUnderline(true);
    return font;
}

// A link label draws itself in the palette's link colour: blue on the
// default light palette, readable on a dark one.
void MakeLink(LinkLabel* label) {
    label->setCursor(CursorShape(crHandPoint));
}

// The page control's pages fill a display area of PageArea, a classic page
// frame's width inside the control's edges below the tab row, whatever the
// style's own margins. Only the place of the pages changes; tabs and frame
// are the style's.
class PageAreaStyle final : public QProxyStyle {
public:
    // Over a fresh instance of the application's style, whichever it is.
    PageAreaStyle() : QProxyStyle(QApplication::style()->name()) {}

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_TabWidgetTabContents)
            return TForm2::PageArea;
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

// A page paints itself in the window's own face colour (the style would tint
// it lighter, which hides the raised bevels on it).
void PaintInWindowFace(QWidget* page) {
    page->setBackgroundRole(QPalette::Window);
    page->setAutoFillBackground(true);
}

enum class Paint { Now, Later };

// A result label sizes itself to the count it shows. Painted now, the place
// it covered before is painted too, so that no digit of a longer count stays.
void ShowCount(QLabel* label, const QString& text, Paint paint) {
    const QRect before = label->geometry();
    label->setText(text);
    label->adjustSize();
    if (paint == Paint::Now)
        label->parentWidget()->repaint(before.united(label->geometry()));
}

// A read-only note filling a page: lines centred on the page's face.
template <std::size_t N> QTextEdit* MakeNote(QWidget* page, const char* const (&text)[N]) {
    auto* note = new QTextEdit(page);
    note->setGeometry(0, 0, TForm2::PageArea.width(), TForm2::PageArea.height());
    auto* fill = new QVBoxLayout(page); // aligned to the page's client area
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(note);
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    note->setLineWrapMode(QTextEdit::NoWrap);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->viewport()->setAutoFillBackground(false); // the page's face shows through
    note->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    note->document()->setDocumentMargin(0);
    QStringList lines;
    for (const char* line : text)
        lines << Shown(line);
    note->setPlainText(lines.join(QLatin1Char('\n')));
    note->setTabChangesFocus(true); // read only: Tab goes on to the tab row
    return note;
}

// The page control as a screen reader meets it: named by the window's
// title, and not a stop of its own (its tab row takes the focus for it), so
// that one object at a time is focused.
class PageControlAccessible final : public QAccessibleWidget {
public:
    explicit PageControlAccessible(QWidget* pages) : QAccessibleWidget(pages, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->window()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        return state;
    }
};

const char* const IconName = QT_TRANSLATE_NOOP("kurvano::AccessibleNames", "%1 icon");

} // namespace

TForm2::TForm2(const PlotState& plot, const NewtonTable& newton, QWidget* parent)
    : Form(ClientWidth, ClientHeight, parent), plot_(plot), newton_(newton) {
    BuildLayout();
    LoadAuthorPicture(AuthorPictureJpeg());
    new FocusFrame(this); // the focus shows on every control and on the tab row
    status_ = new LiveStatus(this);
    OnKeyDown = [this](Word& key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); };
}

// The whole window, control by control, in the stacking order of each page
// (later controls lie above earlier ones). Boxes are left, top, width, height
// relative to the page or, inside the speed-test group, to the group box.
void TForm2::BuildLayout() {
    setWindowTitle(tr("%1 - Help").arg(QString::fromLatin1(program_info::Title)));

    PageControl1 = new QTabWidget(this);
    SetAccessibleMaker(PageControl1,
                       [](QWidget* pages) { return new PageControlAccessible(pages); });
    DescribeTabRow(*PageControl1->tabBar());
    PageControl1->setGeometry(0, 0, ClientWidth, ClientHeight);
    PageControl1->setUsesScrollButtons(false);
    auto* pageArea = new PageAreaStyle;
    pageArea->setParent(PageControl1);
    PageControl1->setStyle(pageArea);
    TabSheet1 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet4 = new QWidget;
    for (QWidget* page : {TabSheet1, TabSheet3, TabSheet2, TabSheet4})
        PaintInWindowFace(page);
    PageControl1->addTab(TabSheet1, tr("&Author"));
    PageControl1->addTab(TabSheet3, tr("&Program"));
    PageControl1->addTab(TabSheet2, tr("&Help"));
    PageControl1->addTab(TabSheet4, tr("&Keys"));
    PageControl1->setCurrentWidget(TabSheet1);

    // Page "&Author": credits, picture and the two links.
    Bevel2 = MakeBevel(TabSheet1, {29, 21, 356, 129}, BevelShape::Frame, BevelStyle::Raised);
    Bevel1 = MakeBevel(TabSheet1, {224, 37, 150, 97}, BevelShape::RightLine, BevelStyle::Lowered);
    Label1 = MakeLabel(TabSheet1, {225, 56, 147, 23}, Text(AuthorName), ArialFont(19, true, true),
                       Size::Fixed);
    Label2 = MakeLabel<LinkLabel>(TabSheet1, {266, 93, 101, 13}, Text(AuthorMail), LinkFont(),
                                  Size::FitsText);
    Label3 =
        MakeLabel(TabSheet1, {312, 40, 57, 14}, Shown(AuthorLeadIn), ArialFont(11), Size::FitsText);
    Label4 = MakeLabel<LinkLabel>(TabSheet1, {250, 112, 118, 13}, Text(AuthorWeb), LinkFont(),
                                  Size::FitsText);
    Image1 = MakePicture(TabSheet1, {40, 29, 150, 112});
    Bevel3 = MakeBevel(TabSheet1, {39, 28, 152, 114}, BevelShape::Box, BevelStyle::Lowered);
    Image1->setAccessibleName(Shown(AuthorPictureName));
    MakeLink(Label2);
    MakeLink(Label4);
    Label2->OnClick = [this] { Label2Click(); };
    Label4->OnClick = [this] { Label4Click(); };

    // Page "&Program": name, version, icon and the speed test.
    Bevel4 = MakeBevel(TabSheet3, {96, 8, 209, 65}, BevelShape::Frame, BevelStyle::Raised);
    Label5 = MakeLabel(TabSheet3, {129, 24, 120, 23}, QString::fromLatin1(program_info::Title),
                       ArialFont(19, true, true), Size::Fixed);
    Label6 = MakeLabel(TabSheet3, {215, 45, 21, 14},
                       QStringLiteral("v") + QString::fromLatin1(program_info::ShortVersion),
                       ArialFont(11), Size::Fixed);
    Image2 = MakePicture(TabSheet3, {239, 26, 32, 32});
    Image2->setPixmap(ProgramIconPixmap());
    Image2->adjustSize();
    Image2->setAccessibleName(QCoreApplication::translate("kurvano::AccessibleNames", IconName)
                                  .arg(QString::fromLatin1(program_info::Title)));
    GroupBox1 = new QGroupBox(tr("Speed test (points per second)"), TabSheet3);
    GroupBox1->setGeometry(56, 87, 289, 73);

    // Inside the group box, one row a method: Lagrange, Nevill, Newton.
    Button2 = new QPushButton(Shown(TestNowCaption), GroupBox1);
    Button2->setGeometry(184, 30, 75, 25);
    Label13 =
        MakeLabel(GroupBox1, {81, 50, 18, 13}, Text(NotTestedYet), DialogFont(), Size::FitsText);
    Label14 =
        MakeLabel(GroupBox1, {81, 34, 18, 13}, Text(NotTestedYet), DialogFont(), Size::FitsText);
    Label15 =
        MakeLabel(GroupBox1, {81, 18, 18, 13}, Text(NotTestedYet), DialogFont(), Size::FitsText);
    Label16 = MakeRowCaption(GroupBox1, {32, 18, 48, 13}, tr("Lagrange:"));
    Label17 = MakeRowCaption(GroupBox1, {39, 50, 40, 13}, tr("Newton:"));
    Label18 = MakeRowCaption(GroupBox1, {50, 34, 29, 13}, tr("Nevill:"));
    // Each caption names its result for a screen reader.
    Label16->setBuddy(Label15);
    Label18->setBuddy(Label14);
    Label17->setBuddy(Label13);
    SetDefaultButton(Button2);
    connect(Button2, &QPushButton::clicked, this, [this] { Button1Click(); });

    // Page "&Help": the usage note filling the page.
    Memo1 = MakeNote(TabSheet2, UsageNote);
    // Page "&Keys": the keys of the vertex set's editing and its files.
    Memo2 = MakeNote(TabSheet4, KeysNote);
    // Each note is named by its page.
    Memo1->setAccessibleName(PageControl1->tabText(2).remove(QLatin1Char('&')));
    Memo2->setAccessibleName(PageControl1->tabText(3).remove(QLatin1Char('&')));

    // Tab goes from the tab row into the page shown, in the page's own order,
    // and back to the tab row; the controls of hidden pages are passed by.
    // The focus starts on the tab row.
    setTabOrder(PageControl1->tabBar(), Label2);
    setTabOrder(Label2, Label4);
    setTabOrder(Label4, Button2);
    setTabOrder(Button2, Memo1);
    setTabOrder(Memo1, Memo2);
    PageControl1->setFocus(Qt::OtherFocusReason);
}

void TForm2::LoadAuthorPicture(QByteArrayView jpeg) {
    const QImage picture = DecodeJpegForDisplay(jpeg);
    if (picture.isNull()) {
        Image1->clear();
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->adjustSize();
}

void TForm2::Label2Click() {
    OpenLink(Label2->text());
}

void TForm2::Label4Click() {
    OpenLink(Label4->text());
}

void TForm2::OpenLink(const QString& address) {
    status_->Say(Spoken(LinkOpens).arg(address));
    if (shell_->Open(address))
        return;
    // Nothing on this desktop opens it: say so, with the address as text
    // the user can select and copy into whatever can open it.
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(program_info::Title),
                    Shown(LinkFailedText), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(address);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

void TForm2::FormKeyDown(Word& key, Qt::KeyboardModifiers /*shift*/) {
    if (key == VK_ESCAPE || key == VK_SPACE) {
        SetModalResult(mrOk);
        // The window is closed: the key must not go on to one of its controls
        // (Space would press "Test now" after the window has gone).
        key = 0;
    }
}

void TForm2::Button1Click() {
    // Sent before the test keeps the program from answering anyone.
    status_->Say(Spoken(TestStarts));
    Screen::SetCursor(crHourGlass);
    Button2->setText(Shown(TestingCaption));
    Button2->repaint();
    // Not painted: each row keeps showing its last count until the new one.
    Label13->setText(Text(NotTestedYet));
    Label14->setText(Text(NotTestedYet));
    Label15->setText(Text(NotTestedYet));

    RunSpeedTest(plot_, neville_, newton_, *clock_,
                 [this](InterpolationMethod method, std::int32_t count) {
                     const QString text = QString::number(count);
                     switch (method) {
                     case MethodLagrange:
                         ShowCount(Label15, text, Paint::Now);
                         break;
                     case MethodNeville:
                         ShowCount(Label14, text, Paint::Now);
                         break;
                     case MethodNewton:
                         ShowCount(Label13, text, Paint::Later); // when the handler returns
                         break;
                     }
                 });

    Button2->setText(Shown(TestNowCaption));
    Screen::SetCursor(crDefault);
    // The test has ended: the labels' new names, and the three results
    // said as one.
    for (QLabel* result : {Label15, Label14, Label13}) {
        QAccessibleEvent changed(result, QAccessible::NameChanged);
        Announce(changed);
    }
    status_->Say(Spoken(TestResults).arg(Label15->text(), Label14->text(), Label13->text()));
}

} // namespace kurvano
