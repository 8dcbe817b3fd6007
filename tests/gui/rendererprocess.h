#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the built renderer in process, set up by the caller (environment,
// folder, standard output, child set-up), and waits for it; the exit status,
// -1 when it did not end normally, with what it wrote to out and err.
inline int runRendererProcess(QProcess& process, const QStringList& arguments, QByteArray& out,
                              QString& err) {
    process.start(THICKLINE_RENDER_PATH, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    out = process.readAllStandardOutput();
    err = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
