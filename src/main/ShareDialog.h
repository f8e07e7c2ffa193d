#pragma once
// The window's Share: a small dialog with the link of the vertex set on the
// web edition, a button that copies it, and the link as a QR code that a
// phone reads off the screen or a projector. Without a known address of a
// web edition, the link and the button are disabled and the dialog says
// how to name one.

#include "widgets/QrCodeView.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kurvano {

class ShareDialog : public QDialog {
    Q_OBJECT

public:
    explicit ShareDialog(QWidget* parent = nullptr);

    // The link to show; an empty link shows why there is none, naming the
    // settings file where an address may be written.
    void ShowLink(const QString& link, const QString& settingsFile);

    QString Link() const { return link_->text(); }
    QrCodeView& CodeView() { return *code_; }
    QString Note() const { return note_->text(); }
    QPushButton& CopyButton() { return *copy_; }

private:
    QLabel* note_ = nullptr;
    QLineEdit* link_ = nullptr;
    QPushButton* copy_ = nullptr;
    QrCodeView* code_ = nullptr;
};

} // namespace kurvano
