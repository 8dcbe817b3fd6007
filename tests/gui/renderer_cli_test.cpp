/*
 * Runs the renderer as a process of its own and checks its exit status, both output streams and
 * the files it leaves. Most tests go through run, which puts the streams into the fixture's out
 * and err, so the checks of one run have to come before the next. Pictures are held against those
 * the window's form draws within the test process. A pipe cannot stand in for a terminal, so that
 * one case has its own launcher, runOnTerminal.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "mainwin/qt/thckline.h"
#include "platform/qt/imagecontrol.h"
#include "rendererprocess.h"

extern char** environ;

namespace {

constexpr char kPrefix[] = "thickline-render: ";

// The renderer run as a user would, standard output a pipe, in a folder of
// its own, where a file it should not write would show.
class RendererCliTest : public ::testing::Test {
protected:
    // Relative file names in the arguments land in dir, the working folder. The folder lasts for
    // the whole test, so files of one run are still there for the next.
    int run(const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.setProcessEnvironment(environment);
        return runRendererProcess(process, arguments, out, err);
    }

    QStringList errLines() const { return err.split('\n', Qt::SkipEmptyParts); }
    QString path(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QByteArray out;
    QString err;
};

// The picture the window shows after one click with these texts typed.
QImage windowPicture(const QString& thickness, const QString& start) {
    // Only the two texts given are typed; the other fields keep what the form starts with. A
    // comparison with the renderer therefore also needs its defaults to be the form's.
    TForm1 form(U'.');
    form.show();
    form.thickedbx->setText(thickness);
    form.startedbx->setText(start);
    form.ThickPerpBtn->click();
    return form.image->picture().convertToFormat(QImage::Format_RGB32);
}

TEST_F(RendererCliTest, WithoutAnOutputOptionThePngGoesToAPipe) {
    ASSERT_EQ(run({"--method", "perp"}), 0) << err.toStdString();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    const QImage picture = QImage::fromData(out, "PNG").convertToFormat(QImage::Format_RGB32);
    // The run named neither thickness nor start, so these two texts are what its defaults must
    // amount to.
    EXPECT_EQ(picture, windowPicture("5.5", "4  2"));
}

// Runs the renderer with its standard output on a terminal; returns the exit
// status and what it wrote to standard error and to the terminal.
int runOnTerminal(const QStringList& arguments, QString& err, QByteArray& shown) {
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    // The other side can be opened only after grantpt and unlockpt, so the order of these steps
    // matters.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return -1;
    const int screen = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    int errPipe[2];
    if (screen < 0 || pipe(errPipe) != 0) return -1;

    // The actions are carried out in the child in the order they are added: first the terminal
    // becomes its standard output and the pipe its standard error, then it closes the two ends
    // that belong to the parent.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, screen, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, terminal);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    // argv holds pointers into these byte arrays, so texts is filled completely first and has to
    // live until posix_spawn has returned. The null pointer added last ends the list.
    std::vector<QByteArray> texts{THICKLINE_RENDER_PATH};
    for (const QString& a : arguments) texts.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its copies of the child's ends. With errPipe[1] still open here, the
    // pipe would never report its end and readAll below would wait for ever.
    close(screen);
    close(errPipe[1]);
    if (spawned != 0) return -1;

    QFile errFile;
    errFile.open(errPipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    // Read to the end before waitpid: a child with more to say than the pipe holds would otherwise
    // block in its write while the parent waits for it to exit.
    err = QString::fromUtf8(errFile.readAll());
    int status = 0;
    waitpid(child, &status, 0);
    // The child has ended, so whatever it wrote is already there. Without O_NONBLOCK the loop
    // could wait for more; now read returns zero or less once nothing is left.
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) shown.append(buffer, n);
    close(terminal);
    // A child ended by a signal has no exit status and gives -1, like a failed start, which no
    // test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RendererCliTest, WithoutAnOutputOptionOnATerminalItFailsWithAHint) {
    QByteArray shown;
    ASSERT_EQ(runOnTerminal({"--method", "par"}, err, shown), 2);
    EXPECT_EQ(err, "thickline-render: nothing to write: give --png, --svg, --json, --trace, --gif, "
                   "--frames, --sweep or --sweep-csv\n");
    // The refusal must come before any byte of a PNG reaches the terminal.
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(RendererCliTest, ABadCommandLineGetsOneLineAndAPointerToTheHelp) {
    // named is a piece of text the first line of the answer must contain, whether the option's
    // name, the bad value or a longer part of the message.
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{"--bogus"}, "bogus"},
        {{"--method", "round"}, "round"},
        {{"--pattern", "x"}, "pattern"},
        {{"--scale", "0"}, "scale"},
        {{"--scale", "17"}, "scale"},
        {{"--pattern", "99999999999", "--json", "-"},
         "The pattern must be from -2147483648 to 2147483647: 99999999999"},
        {{"--pattern", "-99999999999", "--json", "-"}, "from -2147483648 to 2147483647"},
        {{"--pattern", "2.5", "--json", "-"}, "The pattern must be an integer: 2.5"},
        // Standard output takes one file, not a folder of them.
        {{"--frames", "-"}, "--frames needs a folder: standard output cannot take a set of frames"},
        {{"--decimal-separator", ",,"}, "separator"},
        {{"stray"}, "stray"},
        {{"--png"}, "png"},
        // Options that would do nothing, or only part of what they say.
        {{"--frame-per", "run", "--png", "p.png"}, "--frame-per does nothing without --gif or --frames"},
        {{"--frame-ms", "50", "--json", "-"}, "--frame-ms does nothing without --gif or --frames"},
        {{"--sweep-length", "50", "--json", "-"}, "--sweep-length does nothing without --sweep"},
        {{"--sweep-methods", "thin", "--png", "-"}, "--sweep-methods does nothing without --sweep"},
        {{"--scale", "2", "--json", "-"}, "--scale does nothing without --png, --svg, --gif or --frames"},
        {{"--scale", "2", "--trace", "-", "--json", "j.json"}, "--scale does nothing without"},
        {{"--png", "a.png", "--png", "b.png"}, "--png is given more than once"},
        {{"--thickness", "2", "--thickness=3", "--json", "-"}, "--thickness is given more than once"},
        {{"--sweep", "s.svg", "--sweep-methods", "perp,par,perp"}, "--sweep-methods names perp twice"},
        // A sweep writes no drawing, its walk or its animation, and draws
        // every method of --sweep-methods.
        {{"--sweep-csv", "s.csv", "--gif", "g.gif"}, "leave out --gif"},
        {{"--sweep-csv", "s.csv", "--frames", "f"}, "leave out --frames"},
        {{"--sweep", "s.svg", "--trace", "t.json"}, "leave out --trace"},
        {{"--sweep", "s.png", "--scale", "2"}, "leave out --scale"},
        {{"--sweep", "s.svg", "--pattern", "2"}, "leave out --pattern"},
        {{"--sweep", "s.svg", "--method", "perp"}, "leave out --method"},
        {{"--decimal-separator", "e", "--json", "-"}, "separator cannot be a digit, a sign, e, E or a blank: \"e\""},
        {{"--decimal-separator", "E", "--json", "-"}, "\"E\""},
        {{"--decimal-separator", "7", "--json", "-"}, "\"7\""},
        {{"--decimal-separator", "+", "--json", "-"}, "\"+\""},
        {{"--decimal-separator", "-", "--json", "-"}, "\"-\""},
        {{"--decimal-separator", " ", "--json", "-"}, "\" \""},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run(c.arguments), 2) << what;
        const QStringList lines = errLines();
        // Asserted rather than expected, since the lines are indexed right after.
        ASSERT_EQ(lines.size(), 2) << what << ": " << err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(kPrefix)) << what;
        EXPECT_TRUE(lines[0].contains(c.named)) << what << ": " << err.toStdString();
        EXPECT_EQ(lines[1], "thickline-render: try 'thickline-render --help'") << what;
        EXPECT_TRUE(out.isEmpty()) << what;
        // Several cases name relative files such as p.png, which would turn up here. The folder is
        // shared by the whole loop, so a file left by one case fails the later ones too.
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << what;
    }
    // --scale enlarges the PNG written without an output option, and the GIF.
    EXPECT_EQ(run({"--scale", "2"}), 0) << err.toStdString();
    // Here --gif gives --scale something to do although --json does not, unlike the refused case
    // with --trace and --json. It leaves g.gif behind, so it has to come after the loop that wants
    // an empty folder.
    EXPECT_EQ(run({"--scale", "2", "--gif", path("g.gif"), "--json", "-"}), 0) << err.toStdString();
    // A separator that is none of those still reads.
    EXPECT_EQ(run({"--decimal-separator", ";", "--thickness", "1;5", "--json", "-"}), 0);
    // With the separator ; the text 1;5 converts, so no fallback warning appears.
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
}

TEST_F(RendererCliTest, EveryMessageOnStandardErrorNamesTheProgram) {
    const QStringList runs[] = {
        {"--start", "0 5", "--end", "10 2", "--json", path("r.json")},  // refused
        {"--png", path("no/such/folder/p.png")},                        // not written
        {"--bogus"},                                                    // bad command line
        {"--thickness", "5,5", "--json", path("t.json")},               // fallback
    };
    for (const QStringList& arguments : runs) {
        // The exit status is left aside, as these runs end in different ways; only their messages
        // count here.
        run(arguments);
        const std::string what = arguments.join(' ').toStdString();
        // Without this a run that said nothing would pass, because the loop below would have no
        // line to check.
        ASSERT_FALSE(err.isEmpty()) << what;
        for (const QString& line : errLines())
            EXPECT_TRUE(line.startsWith(kPrefix)) << what << ": " << line.toStdString();
    }
}

TEST_F(RendererCliTest, HelpSaysThatADashIsStandardOutputForEveryOutput) {
    ASSERT_EQ(run({"--help"}), 0);
    // simplified turns line breaks and runs of blanks into single blanks, so a description wrapped
    // over several lines can be searched as one text.
    const QString help = QString::fromUtf8(out).simplified();
    for (const char* option : {"--png", "--svg", "--json"}) {
        const qsizetype at = help.indexOf(QStringLiteral("%1 <FILE>").arg(option));
        ASSERT_GE(at, 0) << option;
        // The option's description reaches up to the next option. The lone dash in "- for standard
        // output" does not end it early, because the pattern wants two dashes and a letter.
        const qsizetype next = help.indexOf(QRegularExpression(" --[a-z]"), at + 1);
        EXPECT_TRUE(help.mid(at, next - at).contains("- for standard output")) << option;
    }
    EXPECT_EQ(run({"--png", "-"}), 0);
    EXPECT_TRUE(out.startsWith("\x89PNG"));
    EXPECT_EQ(run({"--svg", "-"}), 0);
    EXPECT_TRUE(out.startsWith("<?xml"));
}

TEST_F(RendererCliTest, QuietWithoutARuntimeDirectoryButNotAboutAWrongOne) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    EXPECT_EQ(run({"--json", path("d.json")}, environment), 0);
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();

    ASSERT_TRUE(QDir(dir.path()).mkdir("runtime"));
    // The XDG rules want a runtime directory open to its owner alone, mode 0700. This one also
    // lets others read and enter, 0705, which Qt complains about.
    QFile::setPermissions(path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
    environment.insert("XDG_RUNTIME_DIR", path("runtime"));
    // The complaint does not fail the run, and although it is Qt's own text it still carries the
    // program's name.
    EXPECT_EQ(run({"--json", path("d.json")}, environment), 0);
    EXPECT_TRUE(err.startsWith("thickline-render: QStandardPaths: wrong permissions")) << err.toStdString();
}

TEST_F(RendererCliTest, AFallbackIsDrawnAsInTheWindowAndNamed) {
    // thickness and start are what is typed into the window for the same picture: the faulty text
    // exactly as given to the renderer, and the default for the other. In the last case it is the
    // blank after the 2 that leaves y unconverted.
    const struct {
        QStringList arguments;
        const char* warning;
        const char* thickness;
        const char* start;
    } cases[] = {
        {{"--thickness", "5,5"},
         "thickline-render: warning: --thickness \"5,5\" does not convert; drawn with 3, as the "
         "window draws it",
         "5,5",
         "4  2"},
        {{"--start", "x 2"},
         "thickline-render: warning: --start \"x 2\": x does not convert; drawn with 0, as the "
         "window draws it",
         "5.5",
         "x 2"},
        {{"--start", "1 2 "},
         "thickline-render: warning: --start \"1 2 \": y does not convert; drawn with 0, as the "
         "window draws it",
         "5.5",
         "1 2 "},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(' ').toStdString();
        // The separator is fixed, so that "5,5" fails to convert whatever the locale of the
        // machine.
        ASSERT_EQ(run(QStringList{"--method", "perp", "--decimal-separator", "."} + c.arguments), 0)
            << what << err.toStdString();
        // Comparing the whole list also shows that nothing else was reported.
        EXPECT_EQ(errLines(), QStringList{c.warning}) << what;
        const QImage picture = QImage::fromData(out, "PNG").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(picture, windowPicture(c.thickness, c.start)) << what;
    }
    EXPECT_EQ(run({"--thickness", "5.5", "--variation", "0", "--start", "4 2", "--json", "-"}), 0);
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
}

TEST_F(RendererCliTest, StrictRefusesAFallbackAndWritesNothing) {
    EXPECT_EQ(run({"--strict", "--variation", "lots", "--png", path("s.png")}), 2);
    EXPECT_EQ(errLines(),
              QStringList{"thickline-render: --variation \"lots\" does not convert (--strict)"});
    EXPECT_FALSE(QFileInfo::exists(path("s.png")));
    // The same command with a text that converts does write the file, so its absence above was due
    // to the fallback. This run has to come second, as it leaves s.png behind.
    EXPECT_EQ(run({"--strict", "--variation", "2", "--png", path("s.png")}), 0);
    EXPECT_TRUE(QFileInfo::exists(path("s.png")));
}

// The window keeps the low 16 bits of a coordinate and reads 63 characters
// of a real text: --strict refuses what does not fit, without it a warning
// names what is drawn.
TEST_F(RendererCliTest, ATextBeyondWhatTheWindowReadsIsNamed) {
    // Exactly as many characters as are read, so whatever is appended is cut off.
    const std::string zeros(63, '0');
    // The drawn values follow from the cut. 65556 - 65536 = 20, 32768 - 65536 = -32768 and -65528
    // + 65536 = 8. Of the thickness only the 63 zeros are read, giving 0; the variation keeps "2."
    // and 61 zeros, and the 5 in place 64 is lost, giving 2.
    const struct {
        QStringList arguments;
        std::string fault;
        std::string drawn;
    } cases[] = {
        {{"--end", "65556 8"}, "--end \"65556 8\": x lies outside -32768 to 32767", "20"},
        {{"--end", "32768 8"}, "--end \"32768 8\": x lies outside -32768 to 32767", "-32768"},
        {{"--end", "20 -65528"}, "--end \"20 -65528\": y lies outside -32768 to 32767", "8"},
        {{"--thickness", QString::fromStdString(zeros + "5.5")},
         "--thickness \"" + zeros + "5.5\" is longer than the 63 characters read", "0"},
        {{"--variation", QString::fromStdString("2." + zeros.substr(2) + "5")},
         "--variation \"2." + zeros.substr(2) + "5\" is longer than the 63 characters read", "2"},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(' ').toStdString();
        // Each text is run twice: with --strict it is refused and no file appears, without it the
        // same fault becomes a warning that names the value drawn.
        EXPECT_EQ(run(QStringList{"--strict", "--json", path("s.json")} + c.arguments), 2) << what;
        EXPECT_EQ(err.toStdString(), kPrefix + c.fault + " (--strict)\n");
        EXPECT_FALSE(QFileInfo::exists(path("s.json"))) << what;
        EXPECT_EQ(run(QStringList{"--decimal-separator", ".", "--json", "-"} + c.arguments), 0) << what;
        // The inner parentheses make a std::string first, since two character arrays cannot be
        // added.
        EXPECT_EQ(err.toStdString(),
                  kPrefix + ("warning: " + c.fault) + "; drawn with " + c.drawn + ", as the window draws it\n");
    }
    // The ends of the range, and blanks after the characters read, are as typed.
    const QString blanks(70, ' ');
    // Strict is on, so an empty standard error means that -32768 and 32767 themselves count as
    // inside. The last thickness is 73 characters long, but only blanks lie beyond the 63rd.
    for (const QStringList& arguments :
         {QStringList{"--start", "-32768 0", "--end", "-32760 2"}, {"--start", "32760 32765", "--end", "32767 32767"},
          {"--thickness", "5.5" + blanks}}) {
        EXPECT_EQ(run(QStringList{"--strict", "--decimal-separator", ".", "--json", "-"} + arguments), 0)
            << arguments.join(' ').toStdString();
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
}

TEST_F(RendererCliTest, TheSvgDeclaresThePicturesPixels) {
    // The declared size grows with the scale, 3 * 611 = 1833 and 3 * 361 = 1083, while the viewBox
    // stays the same, so the drawing keeps its coordinates and is only shown larger.
    const struct {
        const char* scale;
        const char* size;
    } cases[] = {{"1", R"(<svg width="611" height="361")"},
                 {"3", R"(<svg width="1833" height="1083")"}};
    for (const auto& c : cases) {
        ASSERT_EQ(run({"--svg", "-", "--scale", c.scale}), 0);
        const QString svg = QString::fromUtf8(out);
        EXPECT_TRUE(svg.contains(c.size)) << c.scale << svg.left(200).toStdString();
        EXPECT_TRUE(svg.contains(R"(viewBox="0 0 611 361")")) << c.scale;
    }
}

}  // namespace
