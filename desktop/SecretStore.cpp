/*
 * Keeps secrets as libsecret items that are found by two attributes, the state folder and the
 * name. Reading and writing both ask isReachable() first; the first error sets m_unreachable
 * through giveUp(), after which neither calls the service again, so the reason is printed once. A
 * secret is reported as missing only when the service answered without an error.
 */
#include "desktop/SecretStore.h"

#include <libsecret/secret.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace wuxia::desktop {
namespace {

namespace fs = std::filesystem;

const SecretSchema* schema()
{
    static const SecretSchema schema = [] {
        // Zeroed at first, so the entry after the last attribute has a null name, which ends the
        // list.
        SecretSchema made{};
        made.name = "org.wuxia.desktop.Secret";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {"folder", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &schema;
}

bool hasSessionBus()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    // Without an address, the bus is looked for at its usual socket: /run/user/1000 gives
    // /run/user/1000/bus.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && *runtime && fs::is_socket(fs::path(runtime) / "bus", ignored);
}

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
// secret_password_free() wipes the memory before it releases it, which a plain g_free() would not
// do.
struct SecretFree {
    void operator()(gchar* secret) const { secret_password_free(secret); }
};

} // namespace

bool SecretStore::isReachable()
{
    if (!m_unreachable && !hasSessionBus())
        giveUp("no session bus");
    return !m_unreachable;
}

void SecretStore::giveUp(std::string_view reason)
{
    m_unreachable = true;
    std::fprintf(stderr, "wuxia: no secret service (%.*s)\n", static_cast<int>(reason.size()), reason.data());
}

StoredSecret SecretStore::read(const std::string& name)
{
    if (!isReachable())
        return {};
    GError* error = nullptr;
    // The last null ends the attribute pairs, which have to be the same as in write() for the item
    // to be found.
    const std::unique_ptr<gchar, SecretFree> secret(secret_password_lookup_sync(
        schema(), nullptr, &error, "folder", m_folder.c_str(), "name", name.c_str(), nullptr));
    // A failed lookup and an absent item both give a null secret, so the error has to be looked at
    // first.
    if (const std::unique_ptr<GError, ErrorFree> failure(error); failure) {
        giveUp(failure->message);
        return {};
    }
    if (!secret)
        return {StoredSecret::State::Missing};
    return {StoredSecret::State::Found, secret.get()};
}

bool SecretStore::write(const std::string& name, const std::string& value)
{
    if (!isReachable())
        return false;
    // Shown to people who browse their keyring; lookups go by the attributes.
    const std::string label = "Wuxia " + name + " for " + m_folder.string();
    GError* error = nullptr;
    // An item that already has these attributes is replaced, so a name keeps one value for each
    // folder.
    const bool stored =
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error,
                                   "folder", m_folder.c_str(), "name", name.c_str(), nullptr);
    if (const std::unique_ptr<GError, ErrorFree> failure(error); failure)
        giveUp(failure->message);
    return stored;
}

} // namespace wuxia::desktop
