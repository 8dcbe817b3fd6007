#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers the next modal box from the event loop it runs, recording what it
// showed. Started before the action that opens the box; if no box appears
// within the watchdog time it stops waiting, so a test never blocks.
class ModalAnswer {
public:
    explicit ModalAnswer(int watchdogMs = 5000) {
        timer_.start();
        poll(watchdogMs);
    }

    int answered() const { return answered_; }
    const QString& text() const { return text_; }
    const QString& title() const { return title_; }
    const QStringList& buttons() const { return buttons_; }
    bool hadIcon() const { return hadIcon_; }

private:
    void poll(int watchdogMs) {
        QTimer::singleShot(1, &context_, [this, watchdogMs] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text_ = box->text();
                title_ = box->windowTitle();
                hadIcon_ = box->icon() != QMessageBox::NoIcon;
                for (QAbstractButton* b : box->buttons()) buttons_ << b->text();
                ++answered_;
                box->buttons().first()->click();
                return;
            }
            if (timer_.elapsed() < watchdogMs) poll(watchdogMs);
        });
    }

    QObject context_;  // stops the polling when the answer goes away
    QElapsedTimer timer_;
    int answered_ = 0;
    QString text_;
    QString title_;
    QStringList buttons_;
    bool hadIcon_ = false;
};
