#include "ui/main/about.h"
#include "ui/main/alw_on_top.h"
#include "widget_test_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

const QColor kBlue(0, 0, 255);

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private:
    // Stands for the main window, whose stay-on-top state OK sets.
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<About> m_about;

private slots:
    void initTestCase() { installQuietOffscreen(); }

    void init()
    {
        m_main = std::make_unique<QWidget>();
        m_main->resize(200, 100);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        AlwOnTop::SetOnTop(m_main.get(), 0);
        m_about = std::make_unique<About>(*m_main);
    }

    void cleanup()
    {
        m_about.reset();
        m_main.reset();
    }

    void window()
    {
        QCOMPARE(m_about->windowTitle(), QStringLiteral("About  Tavrin"));
        QCOMPARE(m_about->parentWidget(), nullptr);
        QCOMPARE(m_about->windowType(), Qt::Tool);
        const Qt::WindowFlags flags = m_about->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(m_about->windowModality(), Qt::ApplicationModal);
        // Fixed client area of 4440 x 3060 twips.
        QCOMPARE(m_about->size(), QSize(296, 204));
        QCOMPARE(m_about->minimumSize(), QSize(296, 204));
        QCOMPARE(m_about->maximumSize(), QSize(296, 204));
        QVERIFY(!m_about->isSizeGripEnabled());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // Twips / 15, each edge rounded.
        QTest::newRow("Picture1 240,240,480,480") << "Picture1" << QRect(16, 16, 32, 32);
        QTest::newRow("Label1 960,240,2895,255") << "Label1" << QRect(64, 16, 193, 17);
        QTest::newRow("Label5 960,480,3255,255") << "Label5" << QRect(64, 32, 217, 17);
        QTest::newRow("Label2 240,840,1095,255") << "Label2" << QRect(16, 56, 73, 17);
        QTest::newRow("Command1 3600,2400,615,495") << "Command1" << QRect(240, 160, 41, 33);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        auto* control = m_about->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), m_about.get());
        QCOMPARE(control->geometry(), pixels);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1" << "Tavrin Financial Calculator";
        QTest::newRow("Label5") << "Label5" << "For Windows 95, 98, ME, NT e 2000";
        QTest::newRow("Label2") << "Label2" << "Version 1.5.2";
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        m_about->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
        auto* label = m_about->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(label->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(label->font().pointSizeF(), 8.25);
        // One line, not clipped.
        const QFontMetrics metrics(label->font());
        QVERIFY(!label->wordWrap());
        QVERIFY(metrics.horizontalAdvance(caption) <= label->width());
        QVERIFY(metrics.height() <= label->height());
        // Blue text on the window's background.
        QCOMPARE(label->palette().color(QPalette::WindowText), kBlue);
        QVERIFY(!label->autoFillBackground());
        const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                    ++blue;
            }
        QVERIFY2(blue > 10, qPrintable(QString::number(blue)));
    }

    void iconBox()
    {
        m_about->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
        QLabel* box = m_about->Picture1;
        const QPixmap icon = box->pixmap();
        QCOMPARE(icon.size(), QSize(32, 32));
        // The program icon's 32 x 32 image, pixel for pixel.
        const QImage expected =
            QImage(QStringLiteral(":/icon/tavrin-32.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
        // Its box has the background of text-entry windows, seen where the
        // icon is transparent.
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->backgroundRole(), QPalette::Base);
        QCOMPARE(qAlpha(expected.pixel(0, 0)), 0);
        const QImage painted = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.pixel(0, 0), box->palette().color(QPalette::Base).rgb());
        QCOMPARE(painted.pixel(10, 20), expected.pixel(10, 20) | 0xff000000u);
    }

    void okButtonAndFocus()
    {
        QPushButton* ok = m_about->Command1;
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
        QVERIFY(!ok->isDefault());
        QVERIFY(!ok->autoDefault());
        // The icon box takes no focus: OK is the one control that does.
        QList<QWidget*> focusable;
        for (QWidget* control : m_about->findChildren<QWidget*>())
            if (control->focusPolicy() & Qt::TabFocus)
                focusable.append(control);
        QCOMPARE(focusable, QList<QWidget*>{ok});
        m_about->show();
        QVERIFY(QTest::qWaitForWindowActive(m_about.get()));
        QCOMPARE(QApplication::focusWidget(), ok);
    }

    void okPutsTheMainWindowOnTopAndCloses()
    {
        QPointer<About> about = m_about.get();
        m_about->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
        QVERIFY(!topmost(*m_main));
        const WId id = m_main->winId();
        QTest::mouseClick(m_about->Command1, Qt::LeftButton);
        QVERIFY(topmost(*m_main));
        QCOMPARE(m_main->winId(), id);
        QVERIFY(!m_about->isVisible());
        QCOMPARE(m_about->result(), int(QDialog::Accepted));
    }

    void titleBarCloseOnlyCloses()
    {
        m_about->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
        m_about->close();
        QVERIFY(!m_about->isVisible());
        QVERIFY(!topmost(*m_main));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("pressesOk");
        QTest::newRow("Esc does nothing") << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter on OK presses it") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter on OK presses it") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space on OK presses it") << int(Qt::Key_Space) << true;
        QTest::newRow("a letter does nothing") << int(Qt::Key_A) << false;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, pressesOk);
        m_about->show();
        QVERIFY(QTest::qWaitForWindowActive(m_about.get()));
        QCOMPARE(QApplication::focusWidget(), m_about->Command1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(m_about->isVisible(), !pressesOk);
        QCOMPARE(topmost(*m_main), pressesOk);
    }

    void enterAwayFromOkDoesNothing()
    {
        m_about->show();
        QVERIFY(QTest::qWaitForWindowActive(m_about.get()));
        m_about->Command1->clearFocus();
        QTest::keyClick(m_about.get(), Qt::Key_Return);
        QVERIFY(m_about->isVisible());
        QVERIFY(!topmost(*m_main));
    }
};

QTEST_MAIN(TestAbout)

#include "test_about.moc"
