/*
 * Builds the dialog's two columns and keeps the grid of handed-in sets. It knows neither the
 * server nor the plot session: its owner pushes the link, a failure, the follower count and
 * hand-ins into it, and a click on a set goes out through onOpen_. A tile in the grid has its
 * entry in tiles_ and counts once in waiting_; both change together, and Relayout must follow to
 * bring the grid, the heading and the title into line.
 */
#include "classroom/ClassroomWindow.h"

#include "classroom/HandInPicture.h"
#include "widgets/QrCodeView.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kurvano {

namespace {

constexpr int GridColumns = 3;
// Half the plot, with the button's frame.
constexpr int TileWidth = 215;

// A QLabel left to itself guesses the format and would render text that looks like HTML. Names
// typed by students go through here, so the format is fixed.
QLabel* PlainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ClassroomWindow::ClassroomWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Share with the class"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    intro_ = PlainLabel(this);
    intro_->setWordWrap(true);
    intro_->setText(tr("Students open this address on the room's network, or scan the code:"));
    left->addWidget(intro_);
    link_label_ = PlainLabel(this);
    link_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = link_label_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    link_label_->setFont(big);
    left->addWidget(link_label_);
    code_ = PlainLabel(this);
    code_->setFont(big);
    left->addWidget(code_);
    qr_ = new QrCodeView(this);
    qr_->setMinimumSize(232, 232);
    left->addWidget(qr_, 0, Qt::AlignHCenter);
    followers_ = PlainLabel(this);
    left->addWidget(followers_);
    stop_ = new QPushButton(tr("&Stop sharing"), this);
    connect(stop_, &QPushButton::clicked, this, &QDialog::reject);
    left->addWidget(stop_);
    left->addStretch();

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    handedIn_ = PlainLabel(this);
    handedIn_->setText(tr("Handed in: none yet"));
    right->addWidget(handedIn_);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // Room for three tiles across: 3 * 215 + 24 = 669 pixels. The 3 and the 215 repeat GridColumns
    // and TileWidth and must change with them.
    scroll->setMinimumSize(3 * 215 + 24, 420);
    grid_ = new QWidget(scroll);
    gridLayout_ = new QGridLayout(grid_);
    gridLayout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(grid_);
    right->addWidget(scroll, 1);
    ShowFollowers(0);
}

void ClassroomWindow::ShowLink(const QString& link, const QString& code) {
    link_ = link;
    link_label_->setText(link);
    code_->setText(tr("Join code: %1").arg(code));
    const QByteArray bytes = link.toUtf8();
    Result<QrCode> qr =
        QrCode::Encode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // When the link cannot be encoded, the view keeps what it had and the link remains readable as
    // text.
    if (qr.Ok())
        qr_->SetCode(std::move(qr).Value());
}

void ClassroomWindow::ShowFailure(const QString& why) {
    link_.clear();
    intro_->setText(tr("The class cannot be shared: %1").arg(why));
    link_label_->clear();
    code_->clear();
    qr_->SetCode(std::nullopt);
}

void ClassroomWindow::ShowFollowers(int followers) {
    followers_->setText(tr("%n following", nullptr, followers));
}

bool ClassroomWindow::AddHandIn(HandIn handIn, int maxWaiting) {
    // With maxWaiting at 30, the 31st set is refused until one is dismissed; opening a set does
    // not free its place.
    if (waiting_ >= maxWaiting)
        return false;
    auto* tile = new QWidget(grid_);
    tile->setMaximumWidth(TileWidth);
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(2, 2, 2, 2);
    const QString name =
        handIn.Name.empty() ? tr("(no name)") : QString::fromStdString(handIn.Name);
    auto* open = new QPushButton(tile);
    const QImage picture = HandInPicture(handIn.Vertices, MethodLagrange);
    open->setIcon(QPixmap::fromImage(picture));
    open->setIconSize(picture.size());
    open->setToolTip(tr("Open this set on the main window"));
    open->setAccessibleName(tr("Open the set of %1").arg(name));
    tileLayout->addWidget(open);
    auto* row = new QHBoxLayout;
    auto* label = PlainLabel(tile);
    label->setText(name);
    row->addWidget(label, 1);
    auto* dismiss = new QPushButton(tr("Dismiss"), tile);
    dismiss->setAccessibleName(tr("Dismiss the set of %1").arg(name));
    row->addWidget(dismiss);
    tileLayout->addLayout(row);
    // The vertices are copied into the handler, because handIn is gone when this method returns
    // while the tile can still be opened, more than once.
    connect(open, &QPushButton::clicked, this, [this, vertices = handIn.Vertices] {
        if (onOpen_)
            onOpen_(vertices);
    });
    connect(dismiss, &QPushButton::clicked, this, [this, tile] {
        tiles_.removeOne(tile);
        // The click comes from a button inside this tile, so deleting the tile at once would
        // destroy the button while it is still emitting.
        tile->deleteLater();
        --waiting_;
        Relayout();
    });
    tiles_.append(tile);
    ++waiting_;
    Relayout();
    return true;
}

void ClassroomWindow::Relayout() {
    // The tiles come out before they go back in, so a dismissal leaves no gap: the tile at index 4
    // sits in row 1, column 1 (4 / 3 and 4 % 3), and once an earlier one goes it becomes index 3,
    // in row 1, column 0.
    for (QWidget* tile : tiles_)
        gridLayout_->removeWidget(tile);
    for (int i = 0; i < tiles_.size(); ++i)
        gridLayout_->addWidget(tiles_[i], i / GridColumns, i % GridColumns);
    handedIn_->setText(waiting_ == 0 ? tr("Handed in: none yet")
                                     : tr("Handed in: %n", nullptr, waiting_));
    // The title tells it too, seen from the task bar while the window is
    // behind the plot on the projector.
    setWindowTitle(waiting_ == 0 ? tr("Share with the class")
                                 : tr("Share with the class: %n handed in", nullptr, waiting_));
}

} // namespace kurvano
