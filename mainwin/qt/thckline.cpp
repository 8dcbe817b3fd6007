/*
 * Builds the main window at fixed pixel positions and acts as the widget side of DrawingForm.
 * Clicks on the drawing buttons go to form_, which calls back through the FormControls methods to
 * read the boxes, size the image and show messages. The constructor creates the controls and
 * stores the drawing defaults, but the boxes receive those values, and the grid is first drawn,
 * when the window is first shown. The outer size is settled after that, once the desktop has
 * reported the frame; shown_ and fitted_ make each of these two steps happen once.
 */
#include "mainwin/qt/thckline.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <limits>

#include "mainwin/helptext.h"
#include "mainwin/qt/patternnames.h"
#include "mainwin/qt/picturemenu.h"
#include "platform/qt/dropdowncombo.h"
#include "platform/qt/imagecontrol.h"
#include "platform/qt/messagedialog.h"
#include "platform/qt/pixelfont.h"
#include "platform/qt/pushbutton.h"
#include "platform/qt/qtext.h"

namespace {

// The window's outer size, frame included, and where its frame starts.
constexpr QPoint kOuterTopLeft{200, 99};
constexpr QSize kOuterSize{693, 677};
// The frame assumed until the desktop reports the real one.
constexpr QMargins kNominalFrame{4, 23, 4, 4};

QLabel* makeLabel(QWidget* parent, const char* caption, QRect bounds) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    // Keeps Qt from guessing at rich text, which would run the double blanks in the captions
    // together.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(bounds);
    return label;
}

// A label whose caption is wider than its box in the served face grows to
// the right to the caption's width, as the class library's self-sizing labels
// do; a caption that fits keeps the designed box.
void widenToCaption(QLabel* label) {
    // Measured in the font the label has now, so the font must be set before this is called.
    const int captionWidth = label->fontMetrics().horizontalAdvance(label->text());
    if (captionWidth > label->width()) label->resize(captionWidth, label->height());
}

// Only the WindowText colour is fixed to black; the other colours still follow the desktop's
// palette.
void setBlackText(QWidget* widget, const QFont& font) {
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
}

// The design text stands only until FormShow fills all four boxes from the drawing state.
QLineEdit* makeEdit(QWidget* parent, const char* designText, QRect bounds) {
    auto* edit = new QLineEdit(QString::fromLatin1(designText), parent);
    edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
    edit->setGeometry(bounds);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* caption, QRect bounds) {
    auto* button = new PushButton(QString::fromLatin1(caption), parent);
    button->setGeometry(bounds);
    return button;
}

}  // namespace

// form_ merely stores the reference to this window, whose controls do not exist yet. Its first
// calls back come from FormShow, well after createControls.
TForm1::TForm1(char32_t decimalSeparator, QWidget* parent)
    : QWidget(parent), form_(*this, decimalSeparator) {
    setWindowTitle(QStringLiteral("Thick Line Drawing Demonstration Program"));
    setFont(pixelFont("System", -13, QFont::SansSerif));
    move(kOuterTopLeft);
    // With the nominal frame the client area is 693 - 4 - 4 = 685 wide and 677 - 23 - 4 = 650
    // high.
    resize(kOuterSize.shrunkBy(kNominalFrame));
    createControls();
    FormCreate();
}

void TForm1::createControls() {
    Label1 = makeLabel(this,
                       "Murphy's Modification to Bresenham's Algorithm for  Producing Thick Lines",
                       {40, 16, 597, 20});
    setBlackText(Label1, pixelFont("MS Sans Serif", -16, QFont::SansSerif, true));
    Label2 = makeLabel(this, "Start Coordinate (x1,y1)", {72, 80, 152, 16});
    Label3 = makeLabel(this, "End Coordinate (x2,y2)", {72, 112, 147, 16});
    Label4 = makeLabel(this, "Line  basic thickness", {352, 80, 137, 16});
    image = new ImageControl(this);
    // The width is provisional: FormShow makes it 611 from the cell size and column count, while
    // the height of 361 already agrees with the defaults.
    image->setBounds(40, 192, 600, 361);
    // The menu attaches its actions to the image, so the image has to be created first; as its
    // child, the menu is also deleted with it.
    pictureMenu_ = new PictureMenu(image, this);
    Label5 = makeLabel(this, "Thickness Variation", {352, 112, 127, 16});
    Label6 = makeLabel(this, "Line Pattern", {360, 152, 78, 16});
    Label7 = makeLabel(this, "This version only valid in first octant: (x2-x1)  >  (y2-y1)  >  0  ",
                       {160, 48, 343, 16});
    setBlackText(Label7, pixelFont("MS Sans Serif", -13, QFont::SansSerif));
    startedbx = makeEdit(this, "startedbx", {232, 80, 89, 25});
    endedbx = makeEdit(this, "endedbx", {232, 112, 89, 25});
    thickedbx = makeEdit(this, "thickedbx", {504, 80, 113, 25});
    ThinBtn = makeButton(this, "Thin Line", {40, 584, 89, 33});
    exitbtn = makeButton(this, "Exit", {560, 584, 89, 33});
    ThickPerpBtn = makeButton(this, "Thick (perp)", {152, 584, 97, 33});
    ThickParBtn = makeButton(this, "Thick (par)", {272, 584, 105, 33});

    // Being created after the image, the help panel lies above it. Its box starts at the same
    // corner and is 617 wide against the image's 611, so it hides the picture completely while
    // shown.
    Memo = new QPlainTextEdit(QString::fromLatin1(kHelpText), this);
    setBlackText(Memo, pixelFont("Courier New", -13, QFont::TypeWriter));
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setTabChangesFocus(true);  // a memo does not take tabs: Tab moves on
    Memo->setGeometry(40, 192, 617, 361);
    // Hidden explicitly, so that showing the window does not show the panel too.
    Memo->hide();

    tvaredbx = makeEdit(this, "tvaredbx", {504, 112, 113, 25});
    startcb = new QCheckBox(QStringLiteral("Show Start Points only"), this);
    setBlackText(startcb, pixelFont("MS Sans Serif", -11, QFont::SansSerif));
    startcb->setGeometry(72, 152, 169, 17);
    patterncombo = new DropDownCombo(this);
    // The row of an item is the pattern index handed to the form, so the names have to go in in
    // index order.
    patterncombo->addItems(patternNames());
    patterncombo->setEditText(QStringLiteral("patterncombo"));
    patterncombo->setGeometry(464, 152, 153, 24);
    helpbtn = makeButton(this, "Help", {464, 584, 89, 33});

    // Runs after the fonts above are set, since the widths depend on them.
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7})
        widenToCaption(label);

    QWidget* const tabOrder[] = {startedbx,    endedbx,     thickedbx, ThinBtn,
                                 exitbtn,      ThickPerpBtn, ThickParBtn, Memo,
                                 tvaredbx,     startcb,     patterncombo, helpbtn};
    // Each call links one neighbouring pair, so the pairs must be set from first to last: 12
    // controls give 11 links, starting with i = 1 because of the i - 1.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(ThinBtn, &QPushButton::clicked, this, &TForm1::ThinBtnClick);
    connect(exitbtn, &QPushButton::clicked, this, &TForm1::exitbtnClick);
    connect(ThickPerpBtn, &QPushButton::clicked, this, &TForm1::ThickPerpBtnClick);
    connect(ThickParBtn, &QPushButton::clicked, this, &TForm1::ThickParBtnClick);
    connect(helpbtn, &QPushButton::clicked, this, &TForm1::helpbtnClick);
}

void TForm1::FormCreate() {
    form_.FormCreate();
}

void TForm1::FormShow() {
    form_.FormShow();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window. Running FormShow again would overwrite what the user typed and wipe the picture.
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    FormShow();
    // The zero timer puts the fitting off until the event loop runs again, after this event is
    // finished. If the frame is still unknown then, moveEvent tries again.
    QTimer::singleShot(0, this, &TForm1::fitOuterSize);
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!fitted_) fitOuterSize();
}

void TForm1::fitOuterSize() {
    // The desktop frames the window some time after it is mapped, and moves
    // it then; once the frame is known the client area is fitted, once, so
    // that the outer size comes out as designed.
    const QWindow* window = windowHandle();
    // There is no window handle until the native window exists, and an early move can arrive
    // before that.
    if (fitted_ || !window) return;
    const QMargins frame = window->frameMargins();
    // All-zero margins are taken as a frame not yet known. On a desktop that adds no frame, the
    // size from the constructor therefore stays, and each move simply tries again.
    if (frame.isNull()) return;
    resize(kOuterSize.shrunkBy(frame));
    // From here on moves no longer resize the window, so a size chosen by the user is kept.
    fitted_ = true;
}

void TForm1::ThinBtnClick() {
    form_.ThinBtnClick();
}

void TForm1::ThickPerpBtnClick() {
    form_.ThickPerpBtnClick();
}

void TForm1::ThickParBtnClick() {
    form_.ThickParBtnClick();
}

void TForm1::helpbtnClick() {
    // isHidden tells whether the panel itself was hidden, whatever the state of the window, so the
    // clicks show and hide it in turn.
    Memo->setVisible(Memo->isHidden());
}

void TForm1::exitbtnClick() {
    // Takes the same path as the close button of the frame, through the window's close event.
    close();
}

QLineEdit* TForm1::edit(EditBox box) const {
    switch (box) {
        case EditBox::startedbx: return startedbx;
        case EditBox::endedbx: return endedbx;
        case EditBox::thickedbx: return thickedbx;
        case EditBox::tvaredbx: return tvaredbx;
    }
    // Reached only by a value outside the four boxes; callers use the result unchecked, so it must
    // not be null.
    return startedbx;
}

std::u32string TForm1::editText(EditBox box, std::size_t maxLength) const {
    // The limit is applied on reading, because the box itself accepts text of practically any
    // length.
    return firstCharacters(edit(box)->text(), maxLength);
}

void TForm1::setEditText(EditBox box, std::u32string_view text) {
    edit(box)->setText(toQString(text));
}

bool TForm1::startPointsOnly() const {
    return startcb->isChecked();
}

int TForm1::patternIndex() const {
    return patterncombo->itemIndex();
}

void TForm1::setPatternIndex(int index) {
    patterncombo->setItemIndex(index);
}

ImageSurface& TForm1::imageSurface() {
    return image->surface();
}

void TForm1::setImageHeight(int height) {
    image->setHeight(height);
}

void TForm1::setImageWidth(int width) {
    image->setWidth(width);
}

void TForm1::showMessage(std::u32string_view text) {
    showMessageDialog(this, toQString(text));
}
