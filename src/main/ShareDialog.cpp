/*
 * Lays out the share dialog and fills it from one link. ShowLink sets every part that depends on
 * the link, and has three outcomes: no link, a link with its QR code, or a link too long for a
 * code.
 */
#include "main/ShareDialog.h"

#include "share/QrCode.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kurvano {

namespace {

// Large enough to be read from the back of a room off a projector.
constexpr int CodeSide = 330;

} // namespace

ShareDialog::ShareDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Share"));
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    link_ = new QLineEdit(this);
    link_->setReadOnly(true);
    link_->setMinimumWidth(CodeSide);
    link_->setAccessibleName(tr("Link"));
    copy_ = new QPushButton(tr("&Copy link"), this);
    code_ = new QrCodeView(this);
    code_->setFixedSize(CodeSide, CodeSide);
    code_->setAccessibleName(tr("The link as a QR code"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* row = new QHBoxLayout;
    row->addWidget(link_, 1);
    row->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addLayout(row);
    layout->addWidget(code_, 0, Qt::AlignHCenter);
    layout->addWidget(close);
    // The dialog follows its layout's size hint, so it shrinks when the code is hidden and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The text is read at the click, so the button copies whatever link was shown last.
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(link_->text()); });
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ShareDialog::ShowLink(const QString& link, const QString& settingsFile) {
    link_->setText(link);
    const bool known = !link.isEmpty();
    link_->setEnabled(known);
    copy_->setEnabled(known);
    code_->setVisible(known);
    if (!known) {
        note_->setText(tr("Share needs the address of a web edition of Kurvano!: start the "
                          "program with --web-address URL, or write WebAddress=URL under "
                          "[Share] in the settings file %1.")
                           .arg(settingsFile));
        // Clears a code left from an earlier call.
        code_->SetCode(std::nullopt);
        return;
    }
    // The bytes need a name of their own: the string_view given to Encode only points into them.
    const QByteArray text = link.toUtf8();
    Result<QrCode> code =
        QrCode::Encode(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    note_->setText(code.Ok() ? tr("Open the vertex set in a browser: copy the link, or read the "
                                  "code with a phone.")
                             : tr("The link is too long for a QR code: copy it."));
    code_->SetCode(code.Ok() ? std::optional<QrCode>(std::move(code.Value())) : std::nullopt);
    // Overrides the visibility set above when encoding failed; the link and its copy button stay
    // enabled, as the link still works without a code.
    code_->setVisible(code.Ok());
}

} // namespace kurvano
