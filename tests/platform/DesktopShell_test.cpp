// The desktop shell: what the opener is given, and that it gets the text as
// one argument without a command shell in between.
#include "platform/DesktopShell.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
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

// An opener that writes each argument it gets on a line of its own.
class RecordingOpener : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Script = Dir.filePath(QStringLiteral("opener"));
        Record = Dir.filePath(QStringLiteral("record"));
        QFile script(Script);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" +
                     Record.toUtf8() + "\"\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // The recorded lines, once the detached opener has written them.
    QStringList WaitForRecord() {
        const QDeadlineTimer deadline(20000);
        while (!QFile::exists(Record) && !deadline.hasExpired())
            QThread::msleep(10);
        QFile record(Record);
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir Dir;
    QString Script;
    QString Record;
};

TEST_F(RecordingOpener, WebAddressArrivesAsOneUntouchedArgument) {
    // Characters a command shell would act on arrive as they are.
    const QString text = QStringLiteral("https://example.org/a b;echo $(id) `id` 'q' \"d\" &c=*");
    OpenerShell(Script).Open(text);
    EXPECT_EQ(WaitForRecord(), (QStringList{QStringLiteral("1"), text}));
}

TEST_F(RecordingOpener, EmailAddressOpensAsMailto) {
    OpenerShell(Script).Open(QStringLiteral("someone@example.org"));
    EXPECT_EQ(WaitForRecord(),
              (QStringList{QStringLiteral("1"), QStringLiteral("mailto:someone@example.org")}));
}

TEST(DesktopShell, MissingOpenerChangesNothing) {
    OpenerShell shell(QStringLiteral("/nonexistent/kurvano-opener"));
    EXPECT_NO_THROW(shell.Open(QStringLiteral("https://example.org/")));
    EXPECT_NO_THROW(shell.Open(QStringLiteral("someone@example.org")));
}

} // namespace
} // namespace kurvano
