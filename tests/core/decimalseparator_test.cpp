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
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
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

TEST(DecimalSeparatorTest, CommaFromAGermanLocale) {
    // A German locale compiled for this test alone.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("thickline-locale-" + std::to_string(getpid()));
    const std::string compile = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() +
                                "' >/dev/null 2>&1";
    std::filesystem::create_directories(folder);
    const bool compiled = std::system(compile.c_str()) == 0;
    std::optional<char32_t> separator;
    if (compiled) {
        const ScopedEnv path("LOCPATH", folder.string());
        const ScopedEnv all("LC_ALL", "de_DE.UTF-8");
        separator = readDecimalSeparator();
    }
    std::filesystem::remove_all(folder);
    if (!compiled) GTEST_SKIP() << "no locale sources to compile";
    EXPECT_EQ(separator, U',');
}

}  // namespace
