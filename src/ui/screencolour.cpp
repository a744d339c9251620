/*
 * Reads a screen colour in two ways. screenPixel grabs a 1×1 pixmap of the screen under a global
 * point. pickColourWithPortal asks the desktop portal's Screenshot.PickColor method over the
 * session D-Bus and reports the result later. For the portal, a heap-allocated PortalRequest
 * subscribes to the Response signal of the request path before the method call goes out, and a
 * call watcher catches call errors. Whichever comes first (a response, a call error or a failed
 * subscription) calls finish, which runs the callback at most once and deletes the request.
 */
#include "ui/screencolour.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRandomGenerator>
#include <QScreen>

namespace qm::ui {

namespace {

constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";

// Waits for the portal's answer on the request object and hands it on once.
class PortalRequest : public QObject {
    Q_OBJECT
public:
    // Has no parent, so it lives until finish calls deleteLater. context is held in a QPointer,
    // which turns null once that object is destroyed, so finish can tell whether done may still
    // run.
    PortalRequest(QObject *context, QString path, std::function<void(PortalPick, const QColor &)> done)
        : QObject(nullptr), m_context(context), m_path(std::move(path)), m_done(std::move(done))
    {
    }

    bool listen()
    {
        // Uses the string-based SLOT form, which needs response to be a declared slot of this
        // Q_OBJECT class. It returns false when the bus does not accept the signal match.
        return QDBusConnection::sessionBus().connect(QLatin1String(kPortalService), m_path,
                                                     QStringLiteral("org.freedesktop.portal.Request"),
                                                     QStringLiteral("Response"), this,
                                                     SLOT(response(uint,QVariantMap)));
    }

    void finish(PortalPick pick, const QColor &colour = {})
    {
        // A later call, such as a Response arriving after a call error already finished the
        // request, returns here, so done runs at most once.
        if (m_finished)
            return;
        m_finished = true;
        QDBusConnection::sessionBus().disconnect(QLatin1String(kPortalService), m_path,
                                                 QStringLiteral("org.freedesktop.portal.Request"),
                                                 QStringLiteral("Response"), this,
                                                 SLOT(response(uint,QVariantMap)));
        // When context is gone, done is skipped, but the request still unsubscribes and deletes
        // itself.
        if (m_context)
            m_done(pick, colour);
        deleteLater();
    }

public slots:
    void response(uint code, const QVariantMap &results)
    {
        // Any nonzero code ends the request: 1 reports Cancelled and every other value reports
        // Unavailable.
        if (code != 0) {
            finish(code == 1 ? PortalPick::Cancelled : PortalPick::Unavailable);
            return;
        }
        // "color" is a structure of three doubles from 0 to 1.
        double rgb[3] = {-1, -1, -1};
        // Each channel starts at -1, so a missing or unreadable color entry fails the range check
        // below.
        const QVariant v = results.value(QStringLiteral("color"));
        if (v.canConvert<QDBusArgument>()) {
            const QDBusArgument arg = v.value<QDBusArgument>();
            arg.beginStructure();
            arg >> rgb[0] >> rgb[1] >> rgb[2];
            arg.endStructure();
        }
        // A channel outside 0..1, including one left at -1, counts as Unavailable. For example,
        // (0.5, 0.2, 1.0) passes and becomes a colour with half red, a fifth green and full blue.
        for (double c : rgb)
            if (c < 0 || c > 1) {
                finish(PortalPick::Unavailable);
                return;
            }
        finish(PortalPick::Picked, QColor::fromRgbF(float(rgb[0]), float(rgb[1]), float(rgb[2])));
    }

private:
    QPointer<QObject> m_context;
    QString m_path;
    std::function<void(PortalPick, const QColor &)> m_done;
    bool m_finished = false;
};

} // namespace

bool screenGrabAllowed()
{
    // Compares the Qt platform plugin name, so "wayland" and any name starting with it both forbid
    // grabbing.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::optional<QColor> screenPixel(const QPoint &global)
{
    QScreen *screen = QGuiApplication::screenAt(global);
    if (!screen)
        return std::nullopt;
    // grabWindow takes coordinates relative to the screen, so the global point is shifted by the
    // screen's top-left. Window 0 grabs from the whole screen.
    const QPoint local = global - screen->geometry().topLeft();
    const QPixmap grab = screen->grabWindow(0, local.x(), local.y(), 1, 1);
    if (grab.isNull())
        return std::nullopt;
    const QImage image = grab.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    return image.pixelColor(0, 0);
}

void pickColourWithPortal(QObject *context, std::function<void(PortalPick, const QColor &)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Even without a bus, done runs later through the event queue, with context as the
        // receiver, rather than during this call.
        QMetaObject::invokeMethod(
            context, [done] { done(PortalPick::Unavailable, {}); }, Qt::QueuedConnection);
        return;
    }
    // The request object's path is known before the call, so the answer cannot be missed.
    const QString token = QStringLiteral("qm%1").arg(QRandomGenerator::global()->generate());
    // The unique bus name, such as ":1.42", loses its leading colon and has its dots replaced,
    // giving "1_42". Together with the handle token, this gives the path on which the portal will
    // emit Response.
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    auto *request = new PortalRequest(context, path, std::move(done));
    if (!request->listen()) {
        // A failed subscription is still reported later through finish, which also deletes the
        // request.
        QMetaObject::invokeMethod(
            request, [request] { request->finish(PortalPick::Unavailable); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("PickColor"));
    // The empty first argument is the parent window identifier. handle_token fixes the last
    // element of the request path built above.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    // The watcher is a child of request and goes away with it. A successful reply is ignored,
    // because the colour arrives through the Response signal.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), request);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, request, [request](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (w->isError())
            request->finish(PortalPick::Unavailable);
    });
}

} // namespace qm::ui

#include "screencolour.moc"
