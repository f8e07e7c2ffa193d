// Both windows in every language: the captions are the language's, each text
// fits the control that shows it at the window's font, no control runs over
// its window, its neighbours or the frame it stands in, and no accelerator
// letter serves two controls of one window.

#include "help/Bevel.h"
#include "l10n/LanguageCases.h"
#include "main/MainLayout.h"
#include "main/MainWindowTestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <map>
#include <vector>

namespace kurvano::testing {
namespace {

// A text as a control shows it: the width it takes at the control's font and
// the width the control has for it inside its frame.
struct ShownText {
    QWidget* Control;
    QString Text;
    int Needed;
    int Room;
};

std::string Describe(const QWidget* control, const QString& text) {
    return (QString::fromLatin1(control->metaObject()->className()) + QStringLiteral(" \"") + text +
            QLatin1Char('"'))
        .toStdString();
}

// A caption as it is drawn: the accelerator mark taken out ("&&" shows one).
QString Drawn(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

int TextWidth(const QWidget* control, const QString& text) {
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

// The text a control shows, for messages.
QString TextOf(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    return control->objectName();
}

// The room of a button's text: its rectangle less the style's frame (push
// buttons) or less the indicator and its spacing (check boxes, radio items).
int ButtonTextRoom(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->isDefault() || push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    } else if (qobject_cast<QCheckBox*>(button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QRadioButton*>(button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    }
    return button->style()->subElementRect(contents, &option, button).width();
}

std::vector<ShownText> TextsOf(QWidget& window) {
    std::vector<ShownText> texts;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr) {
            if (!button->text().isEmpty())
                texts.push_back({button, button->text(), TextWidth(button, Drawn(button->text())),
                                 ButtonTextRoom(button)});
        } else if (auto* label = qobject_cast<QLabel*>(control); label != nullptr) {
            if (!label->text().isEmpty())
                texts.push_back({label, label->text(),
                                 TextWidth(label, label->buddy() != nullptr ? Drawn(label->text())
                                                                            : label->text()),
                                 label->contentsRect().width()});
        } else if (auto* box = qobject_cast<QGroupBox*>(control); box != nullptr) {
            texts.push_back({box, box->title(), box->minimumSizeHint().width(), box->width()});
        } else if (auto* tabs = qobject_cast<QTabBar*>(control); tabs != nullptr) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.push_back({tabs, tabs->tabText(i), 0, 0});
            // The tab row as a whole: all tabs side by side within the control.
            texts.push_back({tabs, QStringLiteral("(tab row)"), tabs->sizeHint().width(),
                             tabs->parentWidget()->width()});
        } else if (auto* memo = qobject_cast<QTextEdit*>(control); memo != nullptr) {
            const int room = memo->width() - 2 * memo->frameWidth();
            for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
                texts.push_back({memo, line, TextWidth(memo, line), room});
        }
    }
    return texts;
}

// The controls that take room in a layout: those that show a text and the
// input fields. The plot, its readout and the frames are drawn under or over
// them on purpose; controls the toolkit keeps hidden take none.
bool TakesRoom(const QWidget* control) {
    if (control->isHidden())
        return false;
    if (qobject_cast<const SpinEdit*>(control) != nullptr)
        return true;
    if (auto* label = qobject_cast<const QLabel*>(control))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(control) != nullptr ||
           qobject_cast<const QGroupBox*>(control) != nullptr;
}

// The letter after the single ampersand of a caption, or none.
QChar AcceleratorOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

void ExpectTextsFit(QWidget& window) {
    const std::vector<ShownText> texts = TextsOf(window);
    EXPECT_FALSE(texts.empty());
    for (const ShownText& t : texts)
        EXPECT_LE(t.Needed, t.Room) << Describe(t.Control, t.Text) << " is clipped";
}

// Where a control draws, in its parent: a label's text where its alignment
// puts it (a label's box may be wider than its text and reach under a
// neighbour), any other control's whole box.
QRect Footprint(const QWidget* control) {
    auto* label = qobject_cast<const QLabel*>(control);
    if (label == nullptr)
        return control->geometry();
    const QRect inside = label->contentsRect().translated(label->pos());
    const int width =
        TextWidth(label, label->buddy() != nullptr ? Drawn(label->text()) : label->text());
    const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
    int left = inside.left();
    if (across & Qt::AlignRight)
        left = inside.right() + 1 - width;
    else if (across & Qt::AlignHCenter)
        left = inside.left() + (inside.width() - width) / 2;
    return {left, inside.top(), width, inside.height()};
}

void ExpectControlsKeepTheirPlaces(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!TakesRoom(control))
            continue;
        const QWidget* parent = control->parentWidget();
        const QRect box = Footprint(control);
        EXPECT_TRUE(parent->rect().contains(box))
            << Describe(control, TextOf(control)) << " runs over its window or page";
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == control)
                continue;
            if (TakesRoom(other)) {
                EXPECT_FALSE(box.intersects(Footprint(other)))
                    << Describe(control, TextOf(control)) << " overlaps "
                    << Describe(other, TextOf(other));
            }
            // A control that stands in a frame stays within it.
            if (dynamic_cast<Bevel*>(other) != nullptr &&
                other->geometry().contains(box.topLeft())) {
                EXPECT_TRUE(other->geometry().contains(box))
                    << Describe(control, TextOf(control)) << " crosses the frame it stands in";
            }
        }
    }
}

void ExpectNoAcceleratorTwice(QWidget& window) {
    std::map<QChar, QString> taken;
    auto take = [&](const QString& text) {
        const QChar letter = AcceleratorOf(text);
        if (letter.isNull())
            return;
        const auto [place, isNew] = taken.emplace(letter, text);
        EXPECT_TRUE(isNew) << "the letter " << QString(letter).toStdString() << " of \""
                           << text.toStdString() << "\" already serves \""
                           << place->second.toStdString() << '"';
    };
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            take(button->text());
        else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
            take(label->text());
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            take(box->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(control))
            for (int i = 0; i < tabs->count(); ++i)
                take(tabs->tabText(i));
    }
}

// What the windows say in each language.
struct Captions {
    const char* Draw;
    const char* Exit;
    const char* Help;
    const char* Points;
    const char* Precision;
    const char* ShowPos;
    const char* Method;
    const char* DrawHint;
    const char* HelpTitle;
    const char* Tabs[4];
    const char* SpeedTest;
    const char* TestNow;
    const char* UsageLead;
};

Captions ExpectedCaptions(const LanguageCase& language) {
    namespace layout = main_layout;
    if (language == German)
        return {"&Würfeln",
                "&Beenden",
                "&Hilfe",
                "&Punkte:",
                "&Genauigkeit:",
                "P&osition",
                "Methode",
                "Zufällige Punkte setzen",
                "Kurvano! - Hilfe",
                {"&Autor", "&Programm", "&Hilfe", "&Tasten"},
                "Geschwindigkeitstest (Punkte pro Sekunde)",
                "Jetzt testen",
                "Sie können die Maus benutzen:"};
    if (language == Polish)
        return {"Lo&suj punkty",
                "&Koniec",
                "Pomo&c",
                "&Punkty:",
                "&Dokładność:",
                "Po&zycja",
                "Metoda",
                "Wylosuj przypadkowe punkty",
                "Kurvano! - Pomoc",
                {"&Autor", "&Program", "Pomo&c", "&Klawisze"},
                "Test szybkości (punkty na sekundę)",
                "Testuj teraz",
                "Możesz używać myszy:"};
    // The source texts, exactly as the layout holds them.
    return {layout::Button1.Caption,
            layout::Button2.Caption,
            layout::Button3.Caption,
            layout::Label1.Caption,
            layout::Label2.Caption,
            layout::CheckBox1.Caption,
            layout::RadioGroup1.Caption,
            layout::Button1.Hint,
            "Kurvano! - Help",
            {"&Author", "&Program", "&Help", "&Keys"},
            "Speed test (points per second)",
            "Test now",
            "You can use mouse:"};
}

QString U(const char* text) {
    return QString::fromUtf8(text);
}

using TranslatedWindows = InLanguage;

TEST_P(TranslatedWindows, CaptionsAreInTheLanguage) {
    StartedWindow run;
    const Captions expected = ExpectedCaptions(GetParam());
    const TForm1TestAccess::Controls main = ControlsOf(run.form);
    EXPECT_EQ(main.Button1->text(), U(expected.Draw));
    EXPECT_EQ(main.Button2->text(), U(expected.Exit));
    EXPECT_EQ(main.Button3->text(), U(expected.Help));
    EXPECT_EQ(main.Label1->text(), U(expected.Points));
    EXPECT_EQ(main.Label2->text(), U(expected.Precision));
    EXPECT_EQ(main.CheckBox1->text(), U(expected.ShowPos));
    EXPECT_EQ(main.RadioGroup1->title(), U(expected.Method));
    EXPECT_EQ(main.Button1->toolTip(), U(expected.DrawHint));
    // The method names are the same in every language.
    for (int i = 0; i < main.RadioGroup1->Count(); ++i)
        EXPECT_EQ(main.RadioGroup1->Item(i)->text(), U(main_layout::MethodItems[i]));
    EXPECT_EQ(run.form.windowTitle(), QStringLiteral("Kurvano!"));

    TForm2& help = run.help;
    EXPECT_EQ(help.windowTitle(), U(expected.HelpTitle));
    ASSERT_EQ(help.PageControl1->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(help.PageControl1->tabText(i), U(expected.Tabs[i]));
    EXPECT_EQ(help.GroupBox1->title(), U(expected.SpeedTest));
    EXPECT_EQ(help.Button2->text(), U(expected.TestNow));
    EXPECT_EQ(help.Memo1->toPlainText().split(QLatin1Char('\n')).value(3), U(expected.UsageLead));
}

TEST_P(TranslatedWindows, EveryTextFitsItsControl) {
    StartedWindow run;
    {
        SCOPED_TRACE("main window");
        ExpectTextsFit(run.form);
        ExpectControlsKeepTheirPlaces(run.form);
    }
    {
        SCOPED_TRACE("help window");
        ExpectTextsFit(run.help);
        ExpectControlsKeepTheirPlaces(run.help);
    }
}

TEST_P(TranslatedWindows, TheSpeedTestCaptionFitsItsButton) {
    StartedWindow run;
    QPushButton* button = run.help.Button2;
    // The caption the button shows while the test runs.
    const QString testing = QCoreApplication::translate("kurvano::TForm2", "TESTING...");
    EXPECT_LE(TextWidth(button, testing), ButtonTextRoom(button)) << testing.toStdString();
}

TEST_P(TranslatedWindows, NoAcceleratorLetterServesTwoControlsOfAWindow) {
    StartedWindow run;
    {
        SCOPED_TRACE("main window");
        ExpectNoAcceleratorTwice(run.form);
    }
    {
        SCOPED_TRACE("help window");
        ExpectNoAcceleratorTwice(run.help);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows, ::testing::Values(English, German, Polish),
                         CaseName);

} // namespace
} // namespace kurvano::testing
