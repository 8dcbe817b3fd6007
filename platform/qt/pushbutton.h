#pragma once

#include <QPushButton>

// A push button that Enter and Return click while it has the focus, as Space
// does.
class PushButton final : public QPushButton {
    Q_OBJECT

public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
