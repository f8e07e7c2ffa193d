// The window's Share: Ctrl+L shows the link of the set and method on screen
// on the web edition, with its QR code, which a real decoder (zbarimg) reads
// back as the link; without a known address the link is disabled and the
// dialog says how to name one. The address comes from the command line,
// else the settings file, else the package's default.

#include "MainWindowTestSupport.h"
#include "io/WebAddress.h"
#include "main/ShareActions.h"
#include "main/ShareDialog.h"
#include "support/QrReader.h"

#include <QClipboard>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace kurvano::testing {
namespace {

class ShareTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        MainWindowTest::SetUp();
    }
    // Ctrl+L, and what the dialog shows while it is open.
    void WithShareDialog(const std::function<void(ShareDialog&)>& look) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ShareDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            look(*dialog);
            dialog->reject();
        });
        Press(Qt::Key_L, Qt::ControlModifier);
        EXPECT_TRUE(seen) << "Ctrl+L opened no Share dialog";
    }

    QTemporaryDir settings;
};

constexpr const char* StartFragment = "#v=30,189;133,80;264,190;285,165;380,200";

TEST_F(ShareTest, CtrlLShowsTheLinkOfTheSetOnScreenAndItsCodeReadsAsTheLink) {
    Form1().Share().SetCommandLineAddress("https://example.org/kurvano/");
    const QString link = QString("https://example.org/kurvano/") + StartFragment + "&m=lagrange";
    EXPECT_EQ(Form1().Share().Link(), link);
    WithShareDialog([&](ShareDialog& dialog) {
        EXPECT_EQ(dialog.Link(), link);
        EXPECT_TRUE(dialog.CopyButton().isEnabled());
        const QString picture = settings.filePath("code.png");
        ASSERT_TRUE(dialog.CodeView().grab().save(picture));
        EXPECT_EQ(QrTextIn(picture), link.toStdString());
        EXPECT_GE(dialog.CodeView().ModulePixels(), 4) << "large enough for a projector";
        dialog.CopyButton().click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    });
    // The method shown follows the selector.
    Form1().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1()));
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Form1().Share().Link(),
              QString("https://example.org/kurvano/") + StartFragment + "&m=neville");
}

TEST_F(ShareTest, WithoutAnAddressTheLinkIsDisabledAndTheDialogSaysWhy) {
    EXPECT_EQ(Form1().Share().Link(), QString());
    WithShareDialog([&](ShareDialog& dialog) {
        EXPECT_FALSE(dialog.CopyButton().isEnabled());
        EXPECT_FALSE(dialog.CodeView().isVisible());
        EXPECT_TRUE(dialog.Note().contains("--web-address")) << dialog.Note().toStdString();
        EXPECT_TRUE(dialog.Note().contains(ShareActions::SettingsFile()));
    });
}

TEST_F(ShareTest, TheSettingsFileNamesAnAddressThatTheCommandLineOverrides) {
    QSettings(QSettings::IniFormat, QSettings::UserScope, "kurvano", "kurvano")
        .setValue("Share/WebAddress", "http://192.168.1.20:8080/");
    EXPECT_EQ(Form1().Share().Link(),
              QString("http://192.168.1.20:8080/") + StartFragment + "&m=lagrange");
    Form1().Share().SetCommandLineAddress("https://example.org/");
    EXPECT_EQ(Form1().Share().WebAddress(), "https://example.org/");
}

TEST(WebAddress, TheFirstWebAddressOfCommandLineSettingAndDefaultIsTaken) {
    struct Case {
        const char* CommandLine;
        const char* Setting;
        const char* Default;
        const char* Known;
    };
    const Case cases[] = {
        {"https://a.example/", "https://b.example/", "https://c.example/", "https://a.example/"},
        {"", "https://b.example/", "https://c.example/", "https://b.example/"},
        {"", "not an address", "https://c.example/", "https://c.example/"},
        {"", "file:///tmp/k.html", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KnownWebAddress(c.CommandLine, c.Setting, c.Default), QString(c.Known))
            << c.CommandLine << " | " << c.Setting << " | " << c.Default;
}

} // namespace
} // namespace kurvano::testing
