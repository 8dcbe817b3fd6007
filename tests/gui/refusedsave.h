#pragma once

#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <csignal>
#include <functional>

// While it lives, no file of this process may grow beyond bytes: a write
// beyond fails with EFBIG, as on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    void lift() {
        if (lifted_) return;
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
        lifted_ = true;
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool lifted_ = false;
};

// Answers a save dialog whose first save is refused: types first and
// accepts (answering Yes to replace), answers the message box of the
// refusal, then records the name and folder the dialog offers again, runs
// between, types second and accepts. Started before the action that opens
// the dialog; gives up after about five seconds, so a test never blocks.
class RefusedSaveAnswer {
public:
    RefusedSaveAnswer(QString first, QString second, std::function<void()> between)
        : first_(std::move(first)), second_(std::move(second)), between_(std::move(between)) {
        poll(500);
    }

    const QString& message() const { return message_; }
    const QString& offeredName() const { return offeredName_; }
    const QString& offeredFolder() const { return offeredFolder_; }
    bool finished() const { return step_ == kFinished; }

private:
    enum Step { kFirstName, kRefusal, kSecondName, kFinished };

    static void type(QFileDialog* dialog, const QString& name) {
        if (auto* field = dialog->findChild<QLineEdit*>("fileNameEdit")) field->setText(name);
        static_cast<QDialog*>(dialog)->accept();
    }

    // Each answer may run a nested event loop (the question whether to
    // replace the file, the save itself), so the next poll is scheduled
    // before the answer is given.
    void poll(int triesLeft) {
        QTimer::singleShot(10, &context_, [this, triesLeft] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* box = qobject_cast<QMessageBox*>(modal);
            const Step step = step_;
            if (step == kFirstName && dialog) {
                step_ = kRefusal;
            } else if (step == kRefusal && box && !box->button(QMessageBox::Yes)) {
                message_ = box->text();
                step_ = kSecondName;
            } else if (step == kSecondName && dialog) {
                if (auto* field = dialog->findChild<QLineEdit*>("fileNameEdit")) offeredName_ = field->text();
                offeredFolder_ = dialog->directory().absolutePath();
                between_();
                step_ = kFinished;
            }
            if (triesLeft > 0) poll(triesLeft - 1);
            if (box && box->button(QMessageBox::Yes)) {
                box->button(QMessageBox::Yes)->click();  // replace the file
            } else if (step != step_ && dialog) {
                type(dialog, step == kFirstName ? first_ : second_);
            } else if (step != step_ && box) {
                box->buttons().first()->click();
            }
        });
    }

    QObject context_;  // stops the polling when the answer goes away
    QString first_;
    QString second_;
    std::function<void()> between_;
    Step step_ = kFirstName;
    QString message_;
    QString offeredName_;
    QString offeredFolder_;
};
