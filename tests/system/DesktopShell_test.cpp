// The desktop shell: which address each kind of text becomes, and that the
// address reaches the desktop's services as it is.
#include "system/DesktopShell.h"

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

TEST(DesktopShell, OpenTargetOfEachKindOfText) {
    struct Case {
        const char* Text;
        const char* Target;
    };
    const Case cases[] = {
        {"someone@example.org", "mailto:someone@example.org"},
        {"first.last+tag@mail.example.org", "mailto:first.last+tag@mail.example.org"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"https://example.org/kurvano/", "https://example.org/kurvano/"},
        {"https://user@example.org/", "https://user@example.org/"},
        {"http://example.org", "http://example.org"},
        {"/home/someone/notes.txt", "/home/someone/notes.txt"},
        {"example.org", "example.org"},
        {"1x@example.org", "mailto:1x@example.org"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellOpenTarget(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Target))
            << c.Text;
}

// A path starting with a slash becomes a file address with an empty host, hence the three slashes
// in the expected text.
TEST(DesktopShell, OpenUrlOfEachKindOfText) {
    struct Case {
        const char* Text;
        const char* Scheme;
        const char* Url;
    };
    const Case cases[] = {
        {"someone@example.org", "mailto", "mailto:someone@example.org"},
        {"https://example.org/ax", "https", "https://example.org/ax"},
        {"/home/someone/notes.txt", "file", "file:///home/someone/notes.txt"},
    };
    for (const Case& c : cases) {
        const QUrl url = ShellOpenUrl(QString::fromUtf8(c.Text));
        EXPECT_TRUE(url.isValid()) << c.Text;
        EXPECT_EQ(url.scheme(), QString::fromUtf8(c.Scheme)) << c.Text;
        EXPECT_EQ(url.toString(), QString::fromUtf8(c.Url)) << c.Text;
    }
}

// Stands for the desktop: receives what QDesktopServices is asked to open.
class RecordingDesktop : public QObject {
    Q_OBJECT

public:
    // Handlers are registered for the whole process, one for each scheme, and Qt calls the slot by
    // its name, so renaming open means changing the string here too.
    RecordingDesktop() {
        for (const char* scheme : {"https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // This list has to match the one in the constructor: a scheme left registered would keep
    // pointing at a destroyed object and affect later tests.
    ~RecordingDesktop() override {
        for (const char* scheme : {"https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // Addresses in the order they arrived, which lets the test below match them to its calls by
    // index.
    QList<QUrl> Opened;

public slots:
    void open(const QUrl& url) { Opened.push_back(url); }
};

// The three calls cover a web address, a mail address and a local path, each of which must arrive
// exactly once and in order.
TEST(DesktopShell, SystemShellHandsTheAddressToTheDesktopUnchanged) {
    RecordingDesktop desktop;
    // Characters a command shell would act on stay part of the one address.
    const QString web = QStringLiteral("https://example.org/a b;echo $(id) `id` 'q' \"d\" &c=*");
    SystemDesktopShell().Open(web);
    SystemDesktopShell().Open(QStringLiteral("ax@example.org"));
    SystemDesktopShell().Open(QStringLiteral("/tmp/notes.txt"));
    // An assertion rather than an expectation, because the lines below index the list and must not
    // run if an address is missing.
    ASSERT_EQ(desktop.Opened.size(), 3);
    EXPECT_EQ(desktop.Opened[0], QUrl(web));
    // Comparing two QUrl objects would not show a change that parsing makes to both. Decoding the
    // encoded form and comparing it with the original text does, and as that text has no percent
    // sign of its own, decoding restores just what QUrl encoded.
    EXPECT_EQ(QUrl::fromPercentEncoding(desktop.Opened[0].toEncoded()).toStdString(),
              web.toStdString());
    EXPECT_EQ(desktop.Opened[1], QUrl(QStringLiteral("mailto:ax@example.org")));
    EXPECT_EQ(desktop.Opened[2], QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt")));
}

TEST(DesktopShell, SystemShellReportsWhetherTheDesktopTookTheAddress) {
    // Has to live through the whole loop, since its destructor takes the handlers away again.
    RecordingDesktop desktop;
    struct Case {
        const char* Text;
        bool Opened;
    };
    // The test's desktop opens the three schemes it handles and nothing else
    // (the offscreen platform has no opener of its own).
    const Case cases[] = {
        {"https://example.org/ax", true}, {"ax@example.org", true}, {"/tmp/notes.txt", true},
        {"gopher://example.org/", false}, {"example.org", false},   {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemDesktopShell().Open(QString::fromUtf8(c.Text)), c.Opened) << c.Text;
}

} // namespace
} // namespace kurvano

#include "DesktopShell_test.moc"
