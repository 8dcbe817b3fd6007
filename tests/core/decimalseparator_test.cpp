/*
 * Checks which decimal separator is read under a given locale environment. ScopedEnv sets a
 * variable for the length of a block and then puts the earlier state back, so no test leaves its
 * locale to the next. The regional cases compile a locale into a temporary folder, point LOCPATH
 * and LC_ALL at it, and read the separator while both are set.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/decimalseparator.h"

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // gave.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            // A variable that was unset before is removed again; an empty value would not be the
            // same state.
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DecimalSeparatorTest, FullStopWithoutARegionalSetting) {
    const ScopedEnv all("LC_ALL", "C");
    EXPECT_EQ(readDecimalSeparator(), U'.');
}

TEST(DecimalSeparatorTest, FullStopWhenTheLocaleCannotBeRead) {
    const ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(readDecimalSeparator(), U'.');
}

// The separator read with the locale compiled for this test alone; no value
// when the locale sources are missing.
std::optional<char32_t> separatorOfCompiledLocale(const std::string& source) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("thickline-locale-" + std::to_string(getpid()));
    const std::string name = source + ".UTF-8";
    const std::string compile =
        "localedef -i " + source + " -f UTF-8 '" + (folder / name).string() + "' >/dev/null 2>&1";
    std::filesystem::create_directories(folder);
    std::optional<char32_t> separator;
    if (std::system(compile.c_str()) == 0) {
        const ScopedEnv path("LOCPATH", folder.string());
        const ScopedEnv all("LC_ALL", name);
        separator = readDecimalSeparator();
    }
    // Both variables are restored by now, so LOCPATH no longer names the folder being removed.
    std::filesystem::remove_all(folder);
    return separator;
}

TEST(DecimalSeparatorTest, OneCodePointFromARegionalLocale) {
    const struct {
        const char* locale;
        char32_t separator;
    } cases[] = {
        {"de_DE", U','},
        {"ps_AF", U'\u066B'},  // two bytes in UTF-8
    };
    for (const auto& c : cases) {
        const std::optional<char32_t> separator = separatorOfCompiledLocale(c.locale);
        // The skip leaves the whole test, so later locales are not tried.
        if (!separator) GTEST_SKIP() << "no locale sources to compile for " << c.locale;
        EXPECT_EQ(separator, c.separator) << c.locale;
    }
}

}  // namespace
