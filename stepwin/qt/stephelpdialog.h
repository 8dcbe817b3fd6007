#pragma once

#include <QDialog>
#include <QString>

#include "platform/colour.h"

class QTextBrowser;

// The Step Through window's help: its keys and mouse, every line of the
// decisions panel and column of the runs table, the colours and the
// overlays, and the chart of the error terms.
class StepHelpDialog final : public QDialog {
    Q_OBJECT

public:
    explicit StepHelpDialog(QWidget* parent = nullptr);

    // Scrolls to a section: "keys", "panel", "colours", "overlays" or "chart".
    void showSection(const QString& anchor);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

// A square of the colour, for legends in rich text.
QString colourSwatch(Colour c);
