// Installing into a prefix puts the program, its help, the menu entry and
// the icons where the desktop finds them.
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestInstall : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Skips the whole test case when the program has not been built. Otherwise it runs cmake
    // --install for the build directory into the temporary prefix, allowing two minutes and
    // reporting cmake's error output on failure.
    void initTestCase();
    void installsProgramHelpEntryAndIcons();
    void desktopEntryIsValid();

private:
    QTemporaryDir prefix;
    QString entry() const { return prefix.filePath("share/applications/kelvara.desktop"); }
};

void TestInstall::initTestCase()
{
    if (!QFileInfo::exists(QStringLiteral(KELVARA_BUILD_DIR "/kelvara")))
        QSKIP("the program is not built");
    QProcess install;
    install.start(QStringLiteral(KELVARA_CMAKE),
                  {"--install", KELVARA_BUILD_DIR, "--prefix", prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
}

void TestInstall::installsProgramHelpEntryAndIcons()
{
    QVERIFY(QFileInfo(prefix.filePath("bin/kelvara")).isExecutable());
    QVERIFY(QFileInfo(prefix.filePath("share/kelvara/Kelvara-Help.html")).isFile());
    QVERIFY(QFileInfo(prefix.filePath("share/icons/hicolor/scalable/apps/kelvara.svg")).isFile());
    // Each listed size must be installed as a PNG exactly that many pixels square.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString png =
            prefix.filePath(QString("share/icons/hicolor/%1x%1/apps/kelvara.png").arg(size));
        QCOMPARE(QImage(png).size(), QSize(size, size));
    }

    QFile file(entry());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // These are found as substrings; the ja keys only need to be present with some value.
    for (const char *line :
         {"Exec=kelvara %F", "Icon=kelvara", "MimeType=text/html;application/xhtml+xml;",
          "Name[ja]=", "Comment[ja]=", "Type=Application"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
}

void TestInstall::desktopEntryIsValid()
{
    // Skipped rather than failed when the validator is not on PATH.
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (validate.isEmpty())
        QSKIP("desktop-file-validate (Debian desktop-file-utils) is not installed");
    QProcess check;
    check.start(validate, {entry()});
    QVERIFY(check.waitForFinished());
    const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
    QVERIFY2(check.exitCode() == 0, said.constData());
    // Output mentioning "error" fails the test even when the validator exits with 0.
    QVERIFY2(!said.contains("error"), said.constData());
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
