/*
 * Turns a device ID or an e-mail address with a password into a signed session token, and later
 * tells from the token alone who holds it. Accounts live in the database, while failed logins and
 * join tickets are kept in memory, each under its own mutex, and are lost at a restart. A ticket
 * passes an account on to another program: CreateTicket stores it for a logged-in player, and
 * RedeemTicket gives it up once. Names are checked against the name rules, other accounts and the
 * lecturers.
 */
#include "backend/Accounts.h"

#include <sodium.h>

#include "backend/Refusal.h"
#include "backend/Secrets.h"
#include "backend/Site.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/util/NameRules.h"

namespace qs {
namespace {

constexpr int freeAttempts = 3;
constexpr double longestBar = 300;  // Seconds; the bar doubles with each further failure.
constexpr double ticketSeconds = 60;
constexpr double sessionDays = 30;
constexpr std::size_t longestLogin = 254;

/// Counts itself among the callers of something for as long as it lives.
struct Counted {
    // The number comes from the atomic increment itself, so two callers at once never see the same
    // one. A copy would count down twice, which is why there is none.
    explicit Counted(std::atomic<int>& callers) : callers(callers), count(++callers) {}
    ~Counted() { --callers; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    std::atomic<int>& callers;
    const int count;  ///< With this one.
};

std::string NewPlayerId() { return ToUpper(Random::SecureHex(8)); }

std::string HashPassword(const std::string& password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The text that libsodium writes holds the salt and the cost settings too, so checking a
    // password later needs nothing but this text.
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("there is too little memory to hash a password");
    }
    return hash.data();
}

}  // namespace

calls::Login Accounts::LoginWithDevice(const calls::LoginWithDevice& call, const std::string& address) {
    RequireValid(!call.deviceId.empty() && call.deviceId.size() <= longestLogin, "That is no device ID.");
    // The kind is part of the hash, so the same ID from two kinds of device leads to two accounts.
    const std::string hash = Sha256Hex(Format("{}:{}", int(call.kind), call.deviceId));
    const char* find = "SELECT id FROM accounts WHERE device_hash = ?";
    // A known device returns here, before the allowance is touched, so only new accounts use it
    // up.
    if (const auto id = database_.Value(find, {hash})) return StartSession(*id, false);
    if (!call.createAccount) throw Refusal(calls::AccountNotFound, "User not found");

    // Accounts cost nothing to make, and each may earn its faculty a quest's worth.
    if (!newAccounts_.Take(address)) {
        Log::Warning("[{}] was refused a new account: too many in an hour", address);
        throw Refusal(calls::TooManyAttempts, "Too many new accounts from here. Please try again later.");
    }
    const char* insert =
        "INSERT INTO accounts (id, device_hash) VALUES (?, ?) ON CONFLICT DO NOTHING RETURNING id";
    // When two first logins of a device meet, one insert hits the conflict and returns no row.
    // That caller is told that nothing was created, and the lookup below finds the account that
    // the other made.
    const bool created = database_.Value(insert, {NewPlayerId(), hash}).has_value();
    const auto id = database_.Value(find, {hash});
    if (!id) throw Refusal(calls::AccountNotFound, "User not found");
    return StartSession(*id, created);
}

calls::Login Accounts::LoginWithEmail(const calls::LoginWithEmail& call) {
    RequireValid(call.email.size() <= longestLogin && call.password.size() <= longestLogin,
                 "That is too long.");
    // One hash takes a worker for a while; beyond a few waiting, the others are told to come back.
    constexpr int mostWaiting = 4;
    // Counted before the lock is taken, so that those who wait for it are included. The destructor
    // counts down on every way out, also when a refusal is thrown.
    const Counted waiting(passwordLogins_);
    if (waiting.count > mostWaiting)
        throw Refusal(calls::TooManyAttempts, "Too many logins at once. Please try again in a moment.");
    const std::scoped_lock lock(passwordMutex_);
    const DateTime now = DateTime::UtcNow();
    // An hour after its bar has ended an address is forgotten, and its failures count from zero
    // again.
    std::erase_if(failures_, [&](const auto& entry) { return entry.second.barredUntil.AddHours(1) < now; });
    // Lower case makes all spellings of an address share one count.
    Failures& failures = failures_[ToLower(call.email)];
    // A refusal here costs no hash and does not lengthen the bar.
    if (now < failures.barredUntil)
        throw Refusal(calls::TooManyAttempts, "Too many attempts. Please wait a little.");

    // An unknown address costs as much time as a wrong password, so that the answer gives no address away.
    static const std::string decoy = HashPassword(Random::SecureHex(16));
    const auto rows = database_.Run("SELECT id, password_hash FROM accounts WHERE email = ?", {call.email});
    const std::string& hash = rows.empty() ? decoy : rows[0][1];
    // The password check has to stand before the test for an empty result; the other way round, an
    // unknown address would skip the hash and answer sooner.
    if (crypto_pwhash_str_verify(hash.c_str(), call.password.data(), call.password.size()) != 0 ||
        rows.empty()) {
        // The third failure makes the excess 0 and bars for 2 seconds, the fourth for 4, the tenth
        // for 256. The eleventh would give 512 and is held at 300.
        const int excess = ++failures.count - freeAttempts;
        failures.barredUntil = now.AddSeconds(excess < 0 ? 0 : std::min(std::exp2(excess + 1), longestBar));
        throw Refusal(calls::WrongLogin, "Invalid email address or password");
    }
    failures = {};
    return StartSession(rows[0][0], false);
}

void Accounts::AddStaff(const std::string& email, const std::string& password) {
    RequireValid(Contains(email, "@") && email.size() <= longestLogin, "That is no e-mail address.");
    RequireValid(password.size() >= 8 && password.size() <= longestLogin,
                 "A password has 8 to 254 characters.");
    // For a known address only the password hash changes; the new ID is dropped and the account
    // keeps its old one.
    database_.Run(
        "INSERT INTO accounts (id, email, password_hash) VALUES (?, ?, ?) "
        "ON CONFLICT (email) DO UPDATE SET password_hash = excluded.password_hash",
        {NewPlayerId(), email, HashPassword(password)});
}

calls::Login Accounts::StartSession(const std::string& playerId, bool newlyCreated) const {
    // A token has three pieces parted by dots: the player's ID, the last valid day as eight
    // digits, and the signature over the first two.
    const std::string claim = playerId + "." + DateTime::UtcNow().AddDays(sessionDays).ToText("%Y%m%d");
    return {playerId, newlyCreated, claim + "." + Sign(claim)};
}

std::optional<std::string> Accounts::HolderOf(const std::string& sessionToken) const {
    const auto pieces = Split(sessionToken, '.');
    // The signature is checked before the date is read, so a changed ID or day fails here.
    if (pieces.size() != 3 || !SecretsEqual(pieces[2], Sign(pieces[0] + "." + pieces[1]))) return {};
    // Year, month and day have fixed widths in that order, so comparing the texts compares the
    // days. The last day itself still counts.
    if (pieces[1] < DateTime::UtcNow().ToText("%Y%m%d")) return {};
    return pieces[0];
}

std::string Accounts::Sign(const std::string& claim) const {
    const auto bytes = [](const std::string& text) {
        return reinterpret_cast<const unsigned char*>(text.data());
    };
    std::array<unsigned char, crypto_generichash_BYTES> mac{};
    // With a key, this hash serves as a signature that only a holder of the key can make. A new
    // session key therefore ends all sessions.
    if (crypto_generichash(mac.data(), mac.size(), bytes(claim), claim.size(), bytes(sessionKey_),
                           sessionKey_.size())) {
        throw std::runtime_error("the session key is longer than 64 characters");
    }
    // Two digits for each byte and one place for the closing zero.
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), mac.data(), mac.size());
}

std::string Accounts::FindByDisplayName(const std::string& name) {
    const auto id = database_.Value("SELECT id FROM accounts WHERE display_name = ?", {name});
    if (!id) throw Refusal(calls::AccountNotFound, "User not found");
    return *id;
}

void Accounts::SetDisplayName(const std::string& playerId, const std::string& name) {
    RequireValid(NameRules::HasFitLength(name), "A name has 3 to 25 characters.");
    // The boards show it to everyone at the event.
    RequireValid(NameRules::IsFit(name), "That name is not allowed.");
    // OR IGNORE skips a change that would break a constraint, such as a name being unique, and
    // then no row comes back. An unknown player ID gives no row either.
    const char* update = "UPDATE OR IGNORE accounts SET display_name = ? WHERE id = ? RETURNING id";
    if (!database_.Value(update, {name, playerId}))
        throw Refusal(calls::NameNotAvailable, "Name not available");
}

bool Accounts::IsStaff(const std::string& playerId) {
    // An account that does not exist yields an empty text and so is not staff.
    return !database_.Value("SELECT email FROM accounts WHERE id = ?", {playerId}).value_or("").empty();
}

void Accounts::RequireFitIdentity(const std::string& playerId, const ProfileData& sent,
                                  const Shared<ProfileData>& stored) {
    // Checked on every call, even when the name has stayed the same.
    RequireValid(NameRules::MayHave(sent.faction, IsStaff(playerId)), "That faculty is not allowed.");
    const std::string& name = sent.nickname;
    // An unchanged name passes, so a player keeps it even if the rules or the sheet would refuse
    // it today.
    if (name.empty() || (stored && name == std::string(stored->nickname))) return;
    RequireFitName(playerId, name);
}

void Accounts::RequireFitName(const std::string& playerId, const std::string& name) {
    RequireValid(NameRules::IsFit(name), "That name is not allowed.");
    const bool staff = IsStaff(playerId);
    const auto isTheName = [&](const std::string& other) { return NameRules::AreSame(name, other); };
    // Reads all other names, because AreSame decides what counts as equal and a plain comparison
    // in the query could not. The player's own row is left out, so taking one's own display name
    // is no clash.
    const auto others = database_.Run(
        "SELECT display_name FROM accounts WHERE display_name IS NOT NULL AND id != ?", {playerId});
    const bool taken = std::ranges::any_of(others, [&](const auto& row) { return isTheName(row[0]); });
    // Staff may go by a lecturer's name: it may well be their own.
    if (taken || (!staff && std::ranges::any_of(LecturersInSheet(npcSheet_), isTheName)))
        throw Refusal(calls::NameNotAvailable, "Name not available");
}

std::string Accounts::CreateTicket(const std::string& playerId) {
    if (!ticketsOfAccount_.Take(playerId))
        throw Refusal(calls::TooManyAttempts, "Too many tickets. Please wait a little.");
    const std::scoped_lock lock(ticketMutex_);
    const DateTime now = DateTime::UtcNow();
    // Tickets that nobody redeemed are cleared away here, whenever a new one is made.
    std::erase_if(tickets_, [&](const auto& entry) { return entry.second.expiry < now; });
    std::string ticket = Random::SecureHex(24);
    tickets_[ticket] = {playerId, now.AddSeconds(ticketSeconds)};
    return ticket;
}

calls::TicketHolder Accounts::RedeemTicket(const std::string& ticket) {
    const std::scoped_lock lock(ticketMutex_);
    // Taking the ticket out of the map under the lock makes it good for one use: of two callers
    // with the same ticket, the second finds nothing. One that is out of date is removed as well.
    const auto node = tickets_.extract(ticket);
    if (!node || node.mapped().expiry < DateTime::UtcNow()) {
        throw Refusal(calls::NotAuthorised, "The ticket is unknown, used or out of date.");
    }
    const std::string& playerId = node.mapped().playerId;
    return {playerId, database_.Value("SELECT email FROM accounts WHERE id = ?", {playerId}).value_or("")};
}

}  // namespace qs
