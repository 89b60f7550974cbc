#include "ui/main/call_ext_url.h"
#include "url_recorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TestCallExtUrl : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_previous;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_previous); }

    void opensWithTheDefaultHandler_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("directory");
        QTest::addColumn<bool>("withDirectory");
        QTest::addColumn<QUrl>("expected");
        const QDir here(m_folder.path());
        QTest::newRow("bare name, current folder")
            << QByteArray("EP_US.htm") << QByteArray() << false << QUrl::fromLocalFile(here.filePath("EP_US.htm"));
        QTest::newRow("relative path") << QByteArray("doc/EP_US.htm") << QByteArray() << false
                                       << QUrl::fromLocalFile(here.filePath("doc/EP_US.htm"));
        QTest::newRow("name with a blank") << QByteArray("my manual.htm") << QByteArray() << false
                                           << QUrl::fromLocalFile(here.filePath("my manual.htm"));
        QTest::newRow("name with a hash") << QByteArray("a#b.htm") << QByteArray() << false
                                          << QUrl::fromLocalFile(here.filePath("a#b.htm"));
        QTest::newRow("absolute path") << QByteArray("/usr/share/doc/x.htm") << QByteArray() << false
                                       << QUrl::fromLocalFile(QStringLiteral("/usr/share/doc/x.htm"));
        QTest::newRow("bare name, given folder") << QByteArray("EP_US.htm") << QByteArray("/opt/tavrin") << true
                                                 << QUrl::fromLocalFile(QStringLiteral("/opt/tavrin/EP_US.htm"));
        QTest::newRow("empty folder means the current one")
            << QByteArray("EP_US.htm") << QByteArray("") << true << QUrl::fromLocalFile(here.filePath("EP_US.htm"));
        QTest::newRow("https address") << QByteArray("https://example.org/manual/EP_US.htm") << QByteArray() << false
                                       << QUrl(QStringLiteral("https://example.org/manual/EP_US.htm"));
        QTest::newRow("http address with a query")
            << QByteArray("http://example.org/EP_US.htm?lang=en#top") << QByteArray() << false
            << QUrl(QStringLiteral("http://example.org/EP_US.htm?lang=en#top"));
        QTest::newRow("address ignores the folder")
            << QByteArray("https://example.org/EP_US.htm") << QByteArray("/opt") << true
            << QUrl(QStringLiteral("https://example.org/EP_US.htm"));
        QTest::newRow("mail address") << QByteArray("mailto:someone@example.org") << QByteArray() << false
                                      << QUrl(QStringLiteral("mailto:someone@example.org"));
    }

    void opensWithTheDefaultHandler()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, directory);
        QFETCH(bool, withDirectory);
        QFETCH(QUrl, expected);
        UrlRecorder recorder;
        CallExtURL::ShellExecuteA(nullptr, "open", file.constData(), nullptr,
                                  withDirectory ? directory.constData() : nullptr, 5);
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls[0], expected);
    }

    void nothingToOpen()
    {
        UrlRecorder recorder;
        CallExtURL::ShellExecuteA(nullptr, "open", nullptr, nullptr, nullptr, 5);
        CallExtURL::ShellExecuteA(nullptr, "open", "", nullptr, nullptr, 5);
        QVERIFY(recorder.urls.isEmpty());
    }
};

QTEST_MAIN(TestCallExtUrl)

#include "test_call_ext_url.moc"
