#include "main/TForm1.h"

#include "ProgramInfo.h"
#include "main/ClipboardActions.h"
#include "main/ExportActions.h"
#include "main/FieldEditKeys.h"
#include "main/MainLayout.h"
#include "main/PlotAccessibility.h"
#include "main/PlotKeyboard.h"
#include "main/ShareActions.h"
#include "main/VertexFileActions.h"
#include "picture/PlotWidget.h"
#include "picture/PositionReadout.h"
#include "widgets/FocusFrame.h"
#include "widgets/LiveStatus.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QStringList>
#include <algorithm>

namespace kurvano {

namespace {

namespace layout = main_layout;

// The plot's focus frame: the 4 pixels to the right of the plot; the
// controls' column starts 6 pixels to its right.
constexpr int PlotFocusFrameWidth = 4;
static_assert(layout::Image1.Left + layout::Image1.Width + PlotFocusFrameWidth <
                  layout::Button1.Left - 1,
              "the plot's focus frame stays clear of the controls");

// A caption or hint of the layout, in the user's language.
QString Shown(const char* text) {
    return QCoreApplication::translate("kurvano::main_layout", text);
}

void Place(QWidget* control, const layout::ControlLayout& row) {
    control->setGeometry(row.Left, row.Top, row.Width, row.Height);
    if (row.Hint[0] != '\0')
        control->setToolTip(Shown(row.Hint));
}

// A label sizes itself to its caption, growing from its place.
QLabel* MakeLabel(const layout::ControlLayout& row, QWidget* parent) {
    auto* label = new QLabel(Shown(row.Caption), parent);
    Place(label, row);
    label->resize(std::max(row.Width, label->sizeHint().width()), row.Height);
    return label;
}

QPushButton* MakeButton(const layout::ControlLayout& row, QWidget* parent) {
    auto* button = new QPushButton(Shown(row.Caption), parent);
    Place(button, row);
    return button;
}

SpinEdit* MakeSpinEdit(const layout::ControlLayout& row, int minValue, int maxValue, int value,
                       QWidget* parent) {
    auto* field = new SpinEdit(minValue, maxValue, parent);
    Place(field, row);
    field->SetValue(value);
    return field;
}

} // namespace

TForm1::TForm1(EngineState& engine, const TimeOfDayClock& clock, QWidget* parent)
    : Form(layout::ClientWidth, layout::ClientHeight, parent), engine_(engine), clock_(clock) {
    setWindowTitle(QString::fromLatin1(program_info::Title));
    setCursor(Qt::ArrowCursor);
    BuildControls();
    session_ = std::make_unique<PlotSession>(engine_, Image1->Picture(), *Label3, clock_);
    session_->SetListener(this);
    AttachPlotAccess();
    SetTabOrder();
    ConnectHandlers();
    // The focus shows on every control; around the plot the frame lies in
    // the window's margin on its right, the only side where the plot does
    // not meet the window's edge, and is wider there to be seen.
    auto* focusFrame = new FocusFrame(this);
    focusFrame->SetWidth(Image1, PlotFocusFrameWidth);
}

// The plot outlives this part of the window: hidden as the dialog goes, it
// would report the end of a drag to handlers whose state is already gone.
TForm1::~TForm1() {
    Image1->disconnect(this);
    session_->SetListener(nullptr);
}

void TForm1::BuildControls() {
    // Created in stacking order: each control lies above the ones before.
    Image1 = new PlotWidget(this);
    Place(Image1, layout::Image1);

    Label1 = MakeLabel(layout::Label1, this);
    Label2 = MakeLabel(layout::Label2, this);

    // The readout sizes itself to its caption, from its place.
    Label3 = new PositionReadout(this);
    DescribeReadout(*Label3);
    Label3->SetLeft(layout::Label3.Left);
    Label3->SetTop(layout::Label3.Top);
    Label3->SetText(layout::Label3.Caption);

    Button1 = MakeButton(layout::Button1, this);
    SpinEdit1 = MakeSpinEdit(layout::SpinEdit1, layout::PointsMin, layout::PointsMax,
                             layout::PointsInitial, this);
    SpinEdit2 = MakeSpinEdit(layout::SpinEdit2, layout::PrecisionMin, layout::PrecisionMax,
                             layout::PrecisionInitial, this);
    Button2 = MakeButton(layout::Button2, this);
    Button3 = MakeButton(layout::Button3, this);

    QStringList items;
    for (const char* item : layout::MethodItems)
        items << Shown(item);
    RadioGroup1 = new RadioGroup(Shown(layout::RadioGroup1.Caption), items, this);
    Place(RadioGroup1, layout::RadioGroup1);
    RadioGroup1->SetItemIndex(layout::InitialMethod);

    CheckBox1 = new QCheckBox(Shown(layout::CheckBox1.Caption), this);
    Place(CheckBox1, layout::CheckBox1);
    CheckBox1->setChecked(layout::ShowPosInitial);

    Label1->setBuddy(SpinEdit1);
    Label2->setBuddy(SpinEdit2);
    SetDefaultButton(Button1);
    SetCancelButton(Button2);
}

// Tab stops in the order of the layout; the method selector takes part with
// its selected item, which also has the focus when the window first opens.
void TForm1::SetTabOrder() {
    struct Stop {
        int Order;
        QWidget* Control;
    };
    std::array<Stop, 6> stops{{
        {layout::Button1.TabOrder, Button1},
        {layout::SpinEdit1.TabOrder, SpinEdit1},
        {layout::SpinEdit2.TabOrder, SpinEdit2},
        {layout::CheckBox1.TabOrder, CheckBox1},
        {layout::Button3.TabOrder, Button3},
        {layout::Button2.TabOrder, Button2},
    }};
    std::sort(stops.begin(), stops.end(),
              [](const Stop& a, const Stop& b) { return a.Order < b.Order; });
    static_assert(layout::RadioGroup1.TabOrder == 0, "the method selector comes first");
    QWidget* previous = RadioGroup1->Item(RadioGroup1->Count() - 1);
    for (const Stop& stop : stops) {
        QWidget::setTabOrder(previous, stop.Control);
        previous = stop.Control;
    }
    QWidget::setTabOrder(previous, Image1); // the plot last: keyboard editing
    RadioGroup1->Item(RadioGroup1->ItemIndex())->setFocus(Qt::OtherFocusReason);
}

// The plot for the keyboard and for screen readers (PlotKeyboard.h,
// PlotAccessibility.h).
void TForm1::AttachPlotAccess() {
    plotKeyboard_ = std::make_unique<PlotKeyboard>(*Image1, *session_);
    PlotContent content;
    content.Session = session_.get();
    plotAnnouncer_ = std::make_unique<PlotAnnouncer>(*Image1, std::move(content));
    status_ = new LiveStatus(this);
}

void TForm1::ConnectHandlers() {
    OnActivate = [this] { FormActivate(); };
    OnKeyDown = [this](Word& key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(SpinEdit1, &SpinEdit::exited, this, [this] { SpinEdit1Exit(); });
    connect(SpinEdit2, &SpinEdit::exited, this, [this] { SpinEdit2Exit(); });
    connect(RadioGroup1, &RadioGroup::clicked, this, [this] { RadioGroup1Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // The fields' values as typed reach the session at once: a drag reads
    // Precision, "Draw vertex" Points.
    connect(SpinEdit1, &QLineEdit::textChanged, this,
            [this] { session_->SetPoints(SpinEdit1->Value()); });
    connect(SpinEdit2, &QLineEdit::textChanged, this,
            [this] { session_->SetPrecision(SpinEdit2->Value()); });
    connect(Image1, &PlotWidget::MouseDown, this,
            [this](const PlotMouse& e) { Image1MouseDown(e.Button, e.Buttons, e.X, e.Y); });
    connect(Image1, &PlotWidget::MouseUp, this,
            [this](const PlotMouse& e) { Image1MouseUp(e.Button, e.Buttons, e.X, e.Y); });
    connect(Image1, &PlotWidget::MouseMove, this,
            [this](const PlotMouse& e) { Image1MouseMove(e.Buttons, e.X, e.Y); });
    AddKeyCommand(QKeySequence::Undo, [this] { EditUndo(); });
    AddKeyCommand(RedoKeys(), [this] { EditRedo(); });
    AddKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { Button2Click(); });
    ActionHost& host = *this;
    files_ = std::make_unique<VertexFileActions>(host, Editor());
    clipboard_ = std::make_unique<ClipboardActions>(host, Editor());
    share_ = std::make_unique<ShareActions>(host, *session_);
    exports_ =
        std::make_unique<ExportActions>(host, *session_, [this] { return files_->CurrentFile(); });
    fieldEditKeys_ = std::make_unique<FieldEditKeys>(
        std::initializer_list<QLineEdit*>{SpinEdit1, SpinEdit2},
        VertexSetEditCommands{[this] { EditUndo(); }, [this] { EditRedo(); },
                              [this] { clipboard_->Paste(); }});
}

int TForm1::PointsValue() const {
    return TakenPoints(SpinEdit1->Value());
}

int TForm1::PrecisionValue() const {
    return TakenPrecision(SpinEdit2->Value());
}

void TForm1::FormActivate() {
    session_->Start(startVertices_);
}

void TForm1::Button1Click() {
    session_->DrawVertices();
}

void TForm1::RysujPole() {
    session_->RysujPole();
}

void TForm1::WriteVec() {
    session_->WriteVec();
}

void TForm1::Losuj() {
    session_->Losuj();
}

void TForm1::Interpolate(std::uint8_t interactive) {
    session_->Interpolate(interactive);
}

void TForm1::Redraw(std::uint8_t interactive) {
    session_->Redraw(interactive);
}

void TForm1::SpinEdit1Exit() {
    if (SpinEdit1->text().isEmpty())
        SpinEdit1->SetValue(SpinEdit1->MinValue());
}

void TForm1::SpinEdit2Exit() {
    if (SpinEdit2->text().isEmpty())
        SpinEdit2->SetValue(SpinEdit2->MinValue());
}

void TForm1::Button2Click() {
    Close();
}

void TForm1::reject() {
    if (IsShownModally() || files_->MayClose())
        Form::reject();
}

void TForm1::CloseWithoutAsking() {
    Form::reject();
}

bool TForm1::AnswerEndOfSession(EndOfSessionRequest& request) {
    if (!session_->HasUnsavedWork())
        return false;
    if (!request.AllowsInteraction())
        return true;
    if (!files_->MayClose())
        request.Cancel();
    return false;
}

void TForm1::RadioGroup1Click() {
    session_->SelectMethod(RadioGroup1->ItemIndex());
}

void TForm1::Button3Click() {
    if (helpWindow_ != nullptr)
        helpWindow_->ShowModal();
}

void TForm1::FormKeyDown(Word& key, Qt::KeyboardModifiers /*shift*/) {
    if (key == VK_F1 && helpWindow_ != nullptr)
        helpWindow_->ShowModal();
    else if (key == VK_F2 && working_ != nullptr)
        working_->Toggle();
}

void TForm1::CheckBox1Click() {
    session_->SetShowPos(CheckBox1->isChecked());
}

} // namespace kurvano
