/*
 * Joins Qt widgets to the form logic in form_: the FormControls overrides exchange plain strings,
 * numbers and flags for what the widgets hold. FormControls is a private base, so outside code
 * cannot use the window through that interface; the class has to hand it on itself.
 */
#pragma once

#include <QWidget>

#include "mainwin/drawingform.h"
#include "mainwin/formcontrols.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class DropDownCombo;
class ImageControl;
class PictureMenu;

// The main window: twenty controls at fixed places, and the handlers of its
// buttons. Its behaviour lives in DrawingForm; this class owns the widgets
// and hands their contents to it.
class TForm1 final : public QWidget, private FormControls {
    Q_OBJECT

public:
    explicit TForm1(char32_t decimalSeparator, QWidget* parent = nullptr);

    // The control pointers start without a value, so none may be read, by an override either,
    // before it has been assigned.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* startedbx;
    QLineEdit* endedbx;
    QLineEdit* thickedbx;
    ImageControl* image;
    QPushButton* ThinBtn;
    QPushButton* exitbtn;
    QPushButton* ThickPerpBtn;
    QPushButton* ThickParBtn;
    QPlainTextEdit* Memo;
    QLineEdit* tvaredbx;
    QLabel* Label5;
    QCheckBox* startcb;
    DropDownCombo* patterncombo;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* helpbtn;

    // The reference points into form_ and must not outlive the window.
    const DrawState& drawState() const { return form_.drawState(); }
    PictureMenu* pictureMenu() const { return pictureMenu_; }

    void FormCreate();
    void FormShow();
    void ThinBtnClick();
    void ThickPerpBtnClick();
    void ThickParBtnClick();
    void helpbtnClick();
    void exitbtnClick();

protected:
    // Qt can send this more than once, as when a hidden window is shown again, so one-time work
    // needs a flag.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void createControls();
    void fitOuterSize();
    QLineEdit* edit(EditBox box) const;

    std::u32string editText(EditBox box, std::size_t maxLength) const override;
    void setEditText(EditBox box, std::u32string_view text) override;
    bool startPointsOnly() const override;
    int patternIndex() const override;
    void setPatternIndex(int index) override;
    ImageSurface& imageSurface() override;
    void setImageHeight(int height) override;
    void setImageWidth(int width) override;
    void showMessage(std::u32string_view text) override;

    // Held by value, so it is destroyed before the QWidget base deletes the child widgets.
    DrawingForm form_;
    PictureMenu* pictureMenu_ = nullptr;
    bool shown_ = false;
    bool fitted_ = false;
};
