#pragma once
// Vertex file tests: the undo fixture with the file dialogs and the questions
// of saving answered by stand-ins, and a folder of its own for the files.

#include "UndoTestSupport.h"
#include "main/VertexFileActions.h"

#include <QCursor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace kurvano::testing {

class FileTest : public UndoTest {
protected:
    void SetUp() override {
        UndoTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        AnswerWithStandIns();
    }

    // A window started afresh, its dialogs and questions answered here.
    void Restart() {
        run.reset();
        run = std::make_unique<StartedWindow>();
        ASSERT_TRUE(run->active);
        QCursor::setPos(Form1().mapToGlobal(QPoint(450, 280)));
        AnswerWithStandIns();
    }

    void AnswerWithStandIns() {
        Form1().Files().SetDialogs({
            [this](QWidget&, const QString& start) {
                ++openAsked;
                asked = start;
                return openName;
            },
            [this](QWidget&, const QString& start) {
                ++saveAsked;
                asked = start;
                return saveName;
            },
        });
        Form1().Files().SetQuestions({
            [this](QWidget&, const QString& file) {
                ++unsavedAsked;
                asked = file;
                return unsavedAnswer;
            },
            [this](QWidget&, const QString& file) {
                ++overwriteAsked;
                asked = file;
                return overwriteAnswer;
            },
        });
    }

    QString Path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
    QString Write(const char* name, const std::string& text) {
        const QString path = Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return path;
    }
    static std::string Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll().toStdString();
    }

    // The vertex set, the Points field, the picture and the undo history.
    struct Shown {
        std::vector<Vertex> Vertices;
        int Points;
        QImage Picture;
        int Steps;
        bool operator==(const Shown&) const = default;
    };
    Shown Now() { return {LiveVertices(Plot()), Ui().SpinEdit1->Value(), Picture(), Steps()}; }

    QTemporaryDir dir;
    QString openName, saveName, asked;
    int openAsked = 0, saveAsked = 0;
    UnsavedChangesAnswer unsavedAnswer = UnsavedChangesAnswer::Cancel;
    bool overwriteAnswer = false;
    int unsavedAsked = 0, overwriteAsked = 0;
};

} // namespace kurvano::testing
