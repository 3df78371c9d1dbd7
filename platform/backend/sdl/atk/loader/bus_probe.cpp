// The accessibility bus is found as atk-bridge finds it: named in
// AT_SPI_BUS_ADDRESS, or given by the session bus's org.a11y.Bus service
// (which starts it when needed). The question goes over a private connection
// that is closed again, so nothing of it outlives the answer, and a missing
// bus or service is an answer, never a message on stderr.
#include "platform/backend/sdl/atk/loader/bus_probe.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace platform::backend::atk {
namespace {

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

struct ConnectionClose {
    void operator()(DBusConnection* connection) const
    {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionClose>;

struct MessageUnref {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// A private connection to the bus at address, registered on it; null when it
// cannot be reached.
Connection connect_to(const char* address)
{
    DBusError error;
    dbus_error_init(&error);
    Connection connection(address ? dbus_connection_open_private(address, &error)
                                   : dbus_bus_get_private(DBUS_BUS_SESSION, &error));
    dbus_error_free(&error);
    if (!connection) return nullptr;
    // Its end must not end the program.
    dbus_connection_set_exit_on_disconnect(connection.get(), FALSE);
    if (address && !dbus_bus_register(connection.get(), &error)) {
        dbus_error_free(&error);
        return nullptr;
    }
    return connection;
}

// The session bus's answer to org.a11y.Bus.GetAddress: a non-empty address.
bool session_bus_gives_accessibility_bus()
{
    const Connection session = connect_to(nullptr);
    if (!session) return false;
    const Message call(dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    if (!call) return false;
    DBusError error;
    dbus_error_init(&error);
    const Message reply(dbus_connection_send_with_reply_and_block(session.get(), call.get(), DBUS_TIMEOUT_USE_DEFAULT, &error));
    const char* address = nullptr;
    const bool answered = reply && dbus_message_get_args(reply.get(), &error, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID);
    dbus_error_free(&error);
    return answered && address != nullptr && *address != '\0';
}

bool accessibility_bus_answers()
{
    if (const char* address = environment("AT_SPI_BUS_ADDRESS")) return connect_to(address) != nullptr;
    return session_bus_gives_accessibility_bus();
}

}  // namespace

bool session_bus_named()
{
    const char* off = environment("NO_AT_BRIDGE");
    if (off && std::strcmp(off, "0") != 0) return false;
    // Without either, D-Bus would try to start a session bus of its own
    // (through the X display), which a program must never do.
    return environment("AT_SPI_BUS_ADDRESS") || environment("DBUS_SESSION_BUS_ADDRESS");
}

void BusProbe::ask(std::function<void()> found, std::function<void()> done)
{
    std::thread([answer = m_answer, found = std::move(found), done = std::move(done)] {
        const bool answers = accessibility_bus_answers();
        if (answers) found();
        *answer = answers ? Answer::Found : Answer::None;
        done();
    }).detach();
}

BusProbe::Answer BusProbe::answer() const { return *m_answer; }

}  // namespace platform::backend::atk
