#pragma once

#include <QComboBox>

// A drop-down list with an editable text field. Choosing an item selects it;
// typing into the field leaves no item selected, so itemIndex() is -1 then.
class DropDownCombo final : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownCombo(QWidget* parent = nullptr);

    int itemIndex() const { return edited_ ? -1 : currentIndex(); }
    void setItemIndex(int index);

private:
    bool edited_ = false;
};
