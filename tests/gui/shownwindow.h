#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "mainwin/qt/thckline.h"

// A freshly started main window, shown on the offscreen platform, with the
// full stop as decimal separator.
class ShownWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(U'.');
        form->show();
    }

    std::unique_ptr<TForm1> form;
};
