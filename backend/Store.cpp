/*
 * Runs the server's SQL against one SQLite connection. The constructor sets the connection's modes
 * and creates the tables before a call can use them. After that, a call takes the mutex, prepares
 * a statement, binds its values and runs it, so calls from several threads never interleave on the
 * connection. Hills and records share two private helpers that do the locking for them. Lookups
 * return nothing for an absent row, while database failures come out as exceptions.
 */
#include "backend/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace knoll::backend {
namespace {

// Conflict handling below relies on these keys: the UNIQUE e-mail is what makes a taken address
// fail. The tables must also keep SQLite's implicit rowid, which OtherHill draws from and
// SwapParcel uses to break ties.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id TEXT PRIMARY KEY,
  email TEXT UNIQUE,
  secret TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS reset_codes (
  email TEXT PRIMARY KEY,
  code_hash TEXT NOT NULL,
  expires INTEGER NOT NULL,
  issued INTEGER NOT NULL,
  guesses INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS cloud_files (
  account TEXT NOT NULL,
  name TEXT NOT NULL,
  data TEXT NOT NULL,
  PRIMARY KEY (account, name)
);
CREATE TABLE IF NOT EXISTS hills (id TEXT PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS records (id TEXT PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS parcels (
  depot INTEGER NOT NULL,
  sender TEXT NOT NULL,
  seed TEXT NOT NULL,
  placed INTEGER NOT NULL,
  PRIMARY KEY (depot, sender)
);
)sql";

// Expects the columns in the order id, email, secret, so both account queries must select them
// that way.
Account ReadAccount(SQLite::Statement& row) {
  return {row.getColumn(0).getString(), row.getColumn(1).isNull() ? "" : row.getColumn(1).getString(),
          row.getColumn(2).getString()};
}

}  // namespace

Store::Store(const std::filesystem::path& file)
    : db_(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
  // WAL with NORMAL keeps every committed write through a crash of the process; only a power cut
  // can lose the last commits, and never corrupts the file.
  db_->exec("PRAGMA journal_mode=WAL");
  db_->exec("PRAGMA synchronous=NORMAL");
  db_->exec("PRAGMA foreign_keys=ON");
  db_->setBusyTimeout(5000);
  // Runs at every start. IF NOT EXISTS leaves present tables as they are, so a column added to the
  // schema text does not reach an existing database file.
  db_->exec(kSchema);
}

// Defined here because SQLite::Database is only forward-declared in the header, and unique_ptr
// needs the full type to delete it.
Store::~Store() = default;

// False when the id or the e-mail is already in use: OR IGNORE then skips the row and the change
// count is 0.
bool Store::AddAccount(const Account& account) {
  std::lock_guard lock(mutex_);
  SQLite::Statement insert(*db_, "INSERT OR IGNORE INTO accounts (id, email, secret) VALUES (?, ?, ?)");
  insert.bind(1, account.id);
  // An anonymous account stores NULL, since UNIQUE admits many NULLs but only one empty string; a
  // second anonymous account would otherwise be refused.
  if (account.email.empty())
    insert.bind(2);
  else
    insert.bind(2, account.email);
  insert.bind(3, account.secretHash);
  return insert.exec() == 1;
}

std::optional<Account> Store::AccountById(const std::string& id) {
  std::lock_guard lock(mutex_);
  SQLite::Statement query(*db_, "SELECT id, email, secret FROM accounts WHERE id = ?");
  query.bind(1, id);
  if (!query.executeStep()) return std::nullopt;
  return ReadAccount(query);
}

std::optional<Account> Store::AccountByEmail(const std::string& email) {
  std::lock_guard lock(mutex_);
  SQLite::Statement query(*db_, "SELECT id, email, secret FROM accounts WHERE email = ?");
  query.bind(1, email);
  if (!query.executeStep()) return std::nullopt;
  return ReadAccount(query);
}

// A single UPDATE both checks and writes, so two requests cannot both bind the same account. An
// unknown id or an e-mail already set matches no row, and a taken address is skipped by OR IGNORE;
// each leaves the count at 0.
bool Store::BindEmail(const std::string& id, const std::string& email, const std::string& secretHash) {
  std::lock_guard lock(mutex_);
  SQLite::Statement update(
      *db_, "UPDATE OR IGNORE accounts SET email = ?, secret = ? WHERE id = ? AND email IS NULL");
  update.bind(1, email);
  update.bind(2, secretHash);
  update.bind(3, id);
  return update.exec() == 1;
}

void Store::SetSecret(const std::string& id, const std::string& secretHash) {
  std::lock_guard lock(mutex_);
  SQLite::Statement update(*db_, "UPDATE accounts SET secret = ? WHERE id = ?");
  update.bind(1, secretHash);
  update.bind(2, id);
  update.exec();
}

// The e-mail is the primary key, so a new code replaces the waiting one together with its times
// and its guess count.
void Store::PutResetCode(const std::string& email, const ResetCode& code) {
  std::lock_guard lock(mutex_);
  SQLite::Statement put(*db_,
                        "INSERT OR REPLACE INTO reset_codes (email, code_hash, expires, issued, guesses) "
                        "VALUES (?, ?, ?, ?, ?)");
  put.bind(1, email);
  put.bind(2, code.codeHash);
  put.bind(3, code.expires);
  put.bind(4, code.issued);
  put.bind(5, code.guesses);
  put.exec();
}

// Returns the row as stored; expiry and the number of guesses are not checked here.
std::optional<ResetCode> Store::ResetCodeOf(const std::string& email) {
  std::lock_guard lock(mutex_);
  SQLite::Statement query(*db_,
                          "SELECT code_hash, expires, issued, guesses FROM reset_codes WHERE email = ?");
  query.bind(1, email);
  if (!query.executeStep()) return std::nullopt;
  return ResetCode{query.getColumn(0).getString(), query.getColumn(1).getInt64(),
                   query.getColumn(2).getInt64(), query.getColumn(3).getInt()};
}

// Adding in SQL rather than reading and writing back means that simultaneous guesses are each
// counted. Without a waiting code it changes nothing.
void Store::CountGuess(const std::string& email) {
  std::lock_guard lock(mutex_);
  SQLite::Statement update(*db_, "UPDATE reset_codes SET guesses = guesses + 1 WHERE email = ?");
  update.bind(1, email);
  update.exec();
}

void Store::DropResetCode(const std::string& email) {
  std::lock_guard lock(mutex_);
  SQLite::Statement remove(*db_, "DELETE FROM reset_codes WHERE email = ?");
  remove.bind(1, email);
  remove.exec();
}

void Store::PutCloudFile(const std::string& account, const std::string& name, const std::string& data) {
  std::lock_guard lock(mutex_);
  SQLite::Statement put(*db_, "INSERT OR REPLACE INTO cloud_files (account, name, data) VALUES (?, ?, ?)");
  put.bind(1, account);
  put.bind(2, name);
  put.bind(3, data);
  put.exec();
}

std::optional<std::string> Store::CloudFile(const std::string& account, const std::string& name) {
  std::lock_guard lock(mutex_);
  SQLite::Statement query(*db_, "SELECT data FROM cloud_files WHERE account = ? AND name = ?");
  query.bind(1, account);
  query.bind(2, name);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

// Both statements must take the id as parameter 1; only `put` has a parameter 2, so binding the
// record to the DELETE would throw. Callers must not hold the mutex, which is not recursive.
void Store::PutOrRemove(const char* put, const char* remove, const std::string& id,
                        const std::string& record) {
  std::lock_guard lock(mutex_);
  SQLite::Statement statement(*db_, record.empty() ? remove : put);
  statement.bind(1, id);
  if (!record.empty()) statement.bind(2, record);
  statement.exec();
}

std::optional<std::string> Store::One(const char* query, const std::string& key) {
  std::lock_guard lock(mutex_);
  SQLite::Statement statement(*db_, query);
  statement.bind(1, key);
  if (!statement.executeStep()) return std::nullopt;
  return statement.getColumn(0).getString();
}

void Store::PutHill(const std::string& id, const std::string& record) {
  PutOrRemove("INSERT OR REPLACE INTO hills (id, record) VALUES (?, ?)", "DELETE FROM hills WHERE id = ?", id,
              record);
}

std::optional<std::string> Store::Hill(const std::string& id) {
  return One("SELECT record FROM hills WHERE id = ?", id);
}

// The first SELECT takes a hill at or after the drawn row, the second the lowest other hill when
// the first finds none. With rows 1, 2 and 5 and row 5 excepted, a draw of 2 gives row 2, while 3
// to 5 fall back to row 1. The mask clears the sign bit, so the remainder is never negative. An
// empty table gives nothing.
std::optional<std::string> Store::OtherHill(const std::string& exceptId) {
  // A random row id from 1 to the largest picks a hill in one index step; gaps left by removed hills only
  // tilt the draw. (Drawing from 0 would give the first hill the share of row 0 as well.)
  return One(
      "SELECT record FROM hills WHERE id <> ?1 AND rowid >= "
      "(SELECT (random() & 0x7fffffffffffffff) % max(rowid) + 1 FROM hills) "
      "UNION ALL SELECT record FROM (SELECT record FROM hills WHERE id <> ?1 ORDER BY rowid LIMIT 1) "
      "LIMIT 1",
      exceptId);
}

void Store::PutRecord(const std::string& id, const std::string& record) {
  PutOrRemove("INSERT OR REPLACE INTO records (id, record) VALUES (?, ?)", "DELETE FROM records WHERE id = ?",
              id, record);
}

std::optional<std::string> Store::Record(const std::string& id) {
  return One("SELECT record FROM records WHERE id = ?", id);
}

// Example: a depot holds A's parcel placed at 100 and B's at 200. B swapping at 300 receives A's
// seed, A's row goes, and B's row now holds the new seed and 300. With no other sender's parcel
// there, the result is nothing but the seed is still left.
std::optional<std::string> Store::SwapParcel(int depot, const std::string& sender, const std::string& seed,
                                             std::int64_t now) {
  std::lock_guard lock(mutex_);
  // Rolls back if anything throws before the commit, so a parcel is not taken without the new one
  // being left. The lock above outlives it, keeping other calls out of the transaction.
  SQLite::Transaction transaction(*db_);
  std::optional<std::string> taken;
  SQLite::Statement oldest(*db_,
                           "SELECT sender, seed FROM parcels WHERE depot = ? AND sender <> ? "
                           "ORDER BY placed, rowid LIMIT 1");
  oldest.bind(1, depot);
  oldest.bind(2, sender);
  if (oldest.executeStep()) {
    const std::string other = oldest.getColumn(0).getString();
    taken = oldest.getColumn(1).getString();
    // Ends the read before the table is changed; sender and seed have been copied out by then.
    oldest.reset();
    SQLite::Statement remove(*db_, "DELETE FROM parcels WHERE depot = ? AND sender = ?");
    remove.bind(1, depot);
    remove.bind(2, other);
    remove.exec();
  }
  SQLite::Statement leave(*db_,
                          "INSERT OR REPLACE INTO parcels (depot, sender, seed, placed) VALUES (?, ?, ?, ?)");
  leave.bind(1, depot);
  leave.bind(2, sender);
  leave.bind(3, seed);
  leave.bind(4, now);
  leave.exec();
  transaction.commit();
  return taken;
}

}  // namespace knoll::backend
