#pragma once
// The classroom window on the teacher's screen: the address the phones open,
// the join code, a QR code of the link, how many follow, and the sets handed
// in as a grid of small plots, each opened on the main window with one
// click (one undo step) or dismissed. Names are shown as plain text only.

#include "classroom/HandIn.h"

#include <QDialog>
#include <QString>
#include <functional>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace kurvano {

class QrCodeView;

class ClassroomWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ClassroomWindow(QWidget* parent = nullptr);

    // The link and code being served.
    void ShowLink(const QString& link, const QString& code);
    // Why nothing is served (no web folder, the address taken).
    void ShowFailure(const QString& why);
    void ShowFollowers(int followers);

    // A received set joins the grid; false when the grid is full.
    bool AddHandIn(HandIn handIn, int maxWaiting);
    int HandInsWaiting() const { return waiting_; }

    // What opening a handed-in set does (the main window takes it).
    void SetOnOpen(std::function<void(const std::vector<Vertex>&)> open) {
        onOpen_ = std::move(open);
    }

    QrCodeView& Code() const { return *qr_; }
    const QString& Link() const { return link_; }

private:
    void Relayout();

    QLabel* intro_ = nullptr;
    QLabel* link_label_ = nullptr;
    QLabel* code_ = nullptr;
    QrCodeView* qr_ = nullptr;
    QLabel* followers_ = nullptr;
    QLabel* handedIn_ = nullptr;
    QWidget* grid_ = nullptr;
    QGridLayout* gridLayout_ = nullptr;
    QPushButton* stop_ = nullptr;
    QList<QWidget*> tiles_;
    int waiting_ = 0;
    QString link_;
    std::function<void(const std::vector<Vertex>&)> onOpen_;
};

} // namespace kurvano
