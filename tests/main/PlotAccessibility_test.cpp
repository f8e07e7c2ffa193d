// The plot as a screen reader meets it: its name, short description, one
// child per vertex and the formula after them, and the events sent as the
// set changes by an add, a drag, a removal, an undo and an open.
#include "FileTestSupport.h"
#include "exact/Formula.h"
#include "main/PlotAccessibility.h"
#include "widgets/Accessibility.h"
#include "widgets/LiveStatus.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <functional>
#include <span>
#include <tuple>

namespace kurvano::testing {
namespace {

// One event as heard: its kind, the child it names (-1 the plot itself) and
// that child's name at the time.
struct Heard {
    QAccessible::Event Type;
    int Child;
    QString Name;
    // Compares kind, child and name together, so a list of events matches only with the same
    // events in the same order.
    bool operator==(const Heard&) const = default;
};

// Lets the test framework print a failed comparison readably; the kind is shown as its enum
// number.
std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    return out << "{" << int(heard.Type) << ", " << heard.Child << ", " << heard.Name.toStdString()
               << "}";
}

class PlotAccessibilityTest : public FileTest {
protected:
    // The observer goes in after the base set-up, so nothing sent during that set-up is in heard
    // when a test begins.
    void SetUp() override {
        FileTest::SetUp();
        previous_ = SetAccessibleEventObserver([this](QAccessibleEvent& event) {
            // A removed vertex is told by its own interface: by its place
            // when it was last asked for.
            if (event.object() == nullptr && event.type() == QAccessible::ObjectDestroyed) {
                // Only the pointer is compared, with the list the last ChildNames call filled.
                // With four children read, the last one is found at place 3; an interface that was
                // not read gives -1 and fails the check below.
                const int place = int(asked.indexOf(event.accessibleInterface()));
                EXPECT_GE(place, 0) << "a removal told by an interface never made";
                EXPECT_EQ(event.accessibleInterface()->parent(), Access());
                // The name stays empty, so expected removals are written {Destroyed, place, {}}.
                heard.push_back({event.type(), place, {}});
                return;
            }
            // Events of the other widgets are dropped, such as those of the Points field, which
            // changes along with the set.
            if (event.object() != Ui().Image1)
                return;
            // Stays empty for an event of the plot itself, whose child is -1.
            QString name;
            if (event.child() >= 0) {
                // The name is read while the event is being delivered, not when the test looks at
                // it. That is why a drag can be heard as two renames of one child with two
                // different positions.
                if (QAccessibleInterface* child = Access()->child(event.child()))
                    name = child->text(QAccessible::Name);
            }
            heard.push_back({event.type(), event.child(), name});
        });
    }
    void TearDown() override {
        // Put back before the base tear-down, because the observer captures this fixture and uses
        // its window.
        SetAccessibleEventObserver(previous_);
        FileTest::TearDown();
    }

    QAccessibleInterface* Access() { return QAccessible::queryAccessibleInterface(Ui().Image1); }
    // The vertex children's names, as a screen reader asks for them; the
    // last child is the formula.
    QStringList ChildNames() {
        QStringList names;
        asked.clear();
        const int count = Access()->childCount();
        for (int i = 0; i + 1 < count; ++i) {
            asked << Access()->child(i);
            names << Access()->child(i)->text(QAccessible::Name);
        }
        EXPECT_EQ(FormulaChild()->text(QAccessible::Name), QStringLiteral("Formula"));
        return names;
    }
    QAccessibleInterface* FormulaChild() { return Access()->child(Access()->childCount() - 1); }
    QString Description(const std::vector<Vertex>& vertices, const char* method = "Lagrange") {
        return QStringLiteral("%1 curve, %2 vertices")
            .arg(QString::fromLatin1(method))
            .arg(vertices.size());
    }
    QString Formula(const std::vector<Vertex>& vertices) {
        return QString::fromStdString(ExactFormula(vertices).Written);
    }
    // The events heard since the last call.
    std::vector<Heard> Take() { return std::exchange(heard, {}); }

    // Grows until Take() moves it out and leaves it empty.
    std::vector<Heard> heard;
    QList<QAccessibleInterface*> asked; // the children ChildNames met

private:
    AccessibleEventObserver previous_;
};

const QAccessible::Event Created = QAccessible::ObjectCreated;
const QAccessible::Event Destroyed = QAccessible::ObjectDestroyed;
const QAccessible::Event Renamed = QAccessible::NameChanged;
const QAccessible::Event Described = QAccessible::DescriptionChanged;

TEST_F(PlotAccessibilityTest, TheStartUpPlotHasANameADescriptionAndOneChildPerVertex) {
    QAccessibleInterface* plot = Access();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->text(QAccessible::Name), QStringLiteral("Plot"));
    EXPECT_EQ(plot->role(), QAccessible::Chart);
    EXPECT_EQ(plot->text(QAccessible::Description), Description(LiveVertices(Plot())));
    EXPECT_EQ(ChildNames(), (QStringList{"[1] (30,189)", "[2] (133,80)", "[3] (264,190)",
                                         "[4] (285,165)", "[5] (380,200)"}));
    for (int i = 0; i < plot->childCount(); ++i) {
        EXPECT_EQ(plot->child(i)->parent(), plot);
        EXPECT_EQ(plot->indexOfChild(plot->child(i)), i);
        EXPECT_EQ(plot->child(i)->role(),
                  i + 1 < plot->childCount() ? QAccessible::ListItem : QAccessible::StaticText);
    }
    // The formula is behind a child of its own, read on request.
    EXPECT_EQ(FormulaChild()->text(QAccessible::Description), Formula(LiveVertices(Plot())));
    EXPECT_TRUE(FormulaChild()->text(QAccessible::Description).startsWith("p(x) = "));
    // A child lies on its vertex.
    const QPoint onSecond = Ui().Image1->mapToGlobal(QPoint(133, 80));
    ASSERT_NE(plot->childAt(onSecond.x(), onSecond.y()), nullptr);
    EXPECT_EQ(plot->childAt(onSecond.x(), onSecond.y())->text(QAccessible::Name),
              QStringLiteral("[2] (133,80)"));

    // The method selector changes the description, not the formula (the
    // curve is one polynomial): heard once the descriptions were told.
    Press(Qt::Key_N, Qt::AltModifier);
    Press(Qt::Key_L, Qt::AltModifier);
    Take();
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(plot->text(QAccessible::Description), Description(LiveVertices(Plot()), "Nevill"));
    EXPECT_EQ(Take(), (std::vector<Heard>{{Described, -1, {}}}));
}

TEST_F(PlotAccessibilityTest, EachChangeOfTheSetIsHeard) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    Take();
    struct Step {
        const char* What;
        std::function<void()> Change;
        QStringList Names;
        std::vector<Heard> Events;
    };
    const std::vector<Step> steps = {
        {"an add",
         [this] {
             LeftPress({250, 100});
             LeftRelease({250, 100});
         },
         {"[1] (100,150)", "[2] (200,150)", "[3] (250,100)", "[4] (300,150)"},
         // Shown in x order at once: the new vertex takes the third place.
         {{Renamed, 2, "[3] (250,100)"},
          {Created, 3, "[4] (300,150)"},
          {Described, -1, {}},
          {Described, 4, "Formula"}}},
        {"a drag",
         [this] {
             LeftPress({100, 150});
             LeftDragTo({120, 160});
             LeftRelease({130, 170});
         },
         {"[1] (130,170)", "[2] (200,150)", "[3] (250,100)", "[4] (300,150)"},
         // The count stays: only the formula's description changes.
         {{Renamed, 0, "[1] (120,160)"}, {Renamed, 0, "[1] (130,170)"}, {Described, 4, "Formula"}}},
        {"a removal",
         [this] {
             RightPress({200, 150});
         },
         {"[1] (130,170)", "[2] (250,100)", "[3] (300,150)"},
         {{Destroyed, 3, {}},
          {Renamed, 1, "[2] (250,100)"},
          {Renamed, 2, "[3] (300,150)"},
          {Described, -1, {}},
          {Described, 3, "Formula"}}},
        {"an undo",
         [this] { Undo(); },
         {"[1] (130,170)", "[2] (200,150)", "[3] (250,100)", "[4] (300,150)"},
         {{Renamed, 1, "[2] (200,150)"},
          {Renamed, 2, "[3] (250,100)"},
          {Created, 3, "[4] (300,150)"},
          {Described, -1, {}},
          {Described, 4, "Formula"}}},
    };
    for (const Step& step : steps) {
        step.Change();
        EXPECT_EQ(ChildNames(), step.Names) << step.What;
        EXPECT_EQ(Take(), step.Events) << step.What;
        std::vector<Vertex> live = LiveVertices(Plot());
        EXPECT_EQ(Access()->text(QAccessible::Description), Description(live)) << step.What;
        EXPECT_EQ(FormulaChild()->text(QAccessible::Description), Formula(live)) << step.What;
    }
}

TEST_F(PlotAccessibilityTest, AnOpenedFileIsHeard) {
    openName = Write("two.kurvano", "50,60\n150,70\n");
    ASSERT_EQ(ChildNames().size(), 5); // as a screen reader has read them
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(ChildNames(), (QStringList{"[1] (50,60)", "[2] (150,70)"}));
    const std::vector<Heard> expected = {
        {Destroyed, 4, {}},          {Destroyed, 3, {}},           {Destroyed, 2, {}},
        {Renamed, 0, "[1] (50,60)"}, {Renamed, 1, "[2] (150,70)"}, {Described, -1, {}},
        {Described, 2, "Formula"},
    };
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(Access()->text(QAccessible::Description), Description({{50, 60}, {150, 70}}));
}

TEST_F(PlotAccessibilityTest, TheKeyboardSelectionIsTheFocusedChild) {
    EXPECT_EQ(Access()->focusChild(), nullptr);
    Ui().Image1->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Right, Qt::ControlModifier);
    QAccessibleInterface* focused = Access()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("[2] (133,80)"));
    EXPECT_TRUE(focused->state().selected);
    EXPECT_TRUE(focused->state().focused);
    // One focused object: the vertex, not the plot as well.
    EXPECT_FALSE(Access()->state().focused);
    EXPECT_FALSE(Access()->child(0)->state().selected);
}

// Each change of the whole set, and each refused key, is said in words
// through the window's status line, the words in the text event itself.
TEST_F(PlotAccessibilityTest, TheWholeSetsChangesAreSaidBriefly) {
    QStringList said;
    const AccessibleEventObserver listening =
        SetAccessibleEventObserver([&said](QAccessibleEvent& event) {
            if (event.type() == QAccessible::TextUpdated &&
                qobject_cast<LiveStatus*>(event.object()) != nullptr)
                said << static_cast<QAccessibleTextUpdateEvent&>(event).textInserted();
        });
    openName = Write("two.kurvano", "50,60\n150,70\n");
    struct Step {
        const char* What;
        std::function<void()> Do;
        QString Said; // empty: nothing said
    };
    const std::vector<Step> steps = {
        {"Draw vertex", [this] { Press(Qt::Key_D, Qt::AltModifier); },
         "Drawn: 5 vertices, Lagrange"},
        {"undo", [this] { Press(Qt::Key_Z, Qt::ControlModifier); }, "Undone: 5 vertices, Lagrange"},
        {"redo", [this] { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
         "Redone: 5 vertices, Lagrange"},
        {"nothing to redo", [this] { Press(Qt::Key_Y, Qt::ControlModifier); }, "Nothing to redo"},
        {"the method", [this] { Press(Qt::Key_N, Qt::AltModifier); }, {}},
        {"an open", [this] { Press(Qt::Key_O, Qt::ControlModifier); }, "2 vertices, Nevill"},
        {"a paste",
         [this] {
             QGuiApplication::clipboard()->setText(QStringLiteral("200,100\n"));
             Press(Qt::Key_V, Qt::ControlModifier);
         },
         "1 vertex, Nevill"},
        {"a removal of the last vertex",
         [this] {
             Ui().Image1->setFocus(Qt::TabFocusReason);
             Press(Qt::Key_Delete);
         },
         "The last vertex stays"},
    };
    for (const Step& step : steps) {
        said.clear();
        step.Do();
        EXPECT_EQ(said, step.Said.isEmpty() ? QStringList{} : QStringList{step.Said}) << step.What;
    }
    SetAccessibleEventObserver(listening);
}

// The readout is a standard label: the toolkit tells of each new text.
TEST_F(PlotAccessibilityTest, TheReadoutIsALabelOfWhatItShows) {
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(Ui().Label3);
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->role(), QAccessible::StaticText);
    // Empty, it is still named.
    const QString none = QStringLiteral("No vertex under the pointer");
    const std::tuple<QPointF, QString, QString> rests[] = {
        {{133, 80}, "[2] (133,80)", "[2] (133,80)"},
        {{200, 250}, "", none},
        {{380, 200}, "[5] (380,200)", "[5] (380,200)"},
    };
    for (const auto& [at, shown, name] : rests) {
        Hover(at);
        EXPECT_EQ(Readout(), shown);
        EXPECT_EQ(readout->text(QAccessible::Name), name);
    }
}

} // namespace
} // namespace kurvano::testing
