#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace knoll::backend {

/// An account: its id, its e-mail ("" while anonymous) and the Argon2id hash of its code.
struct Account {
  std::string id;
  std::string email;
  std::string secretHash;
};

/// A password-reset code in waiting, kept as a hash.
struct ResetCode {
  std::string codeHash;
  std::int64_t expires = 0;  // seconds since the epoch
  std::int64_t issued = 0;
  int guesses = 0;
};

/// Everything the server keeps, in one SQLite file in write-ahead-log mode. Every write is committed
/// before its reply goes out, so an answered write survives the process being killed. All calls are
/// safe from several threads; they take turns on one connection. Calls throw SQLite::Exception on a
/// failing database.
class Store {
 public:
  /// Opens or creates the database file; throws SQLite::Exception when it cannot.
  explicit Store(const std::filesystem::path& file);
  ~Store();

  // Accounts.
  bool AddAccount(const Account& account);
  std::optional<Account> AccountById(const std::string& id);
  std::optional<Account> AccountByEmail(const std::string& email);
  /// Sets the e-mail and code of an account that has no e-mail yet; false when it has one, does not
  /// exist or the e-mail is taken.
  bool BindEmail(const std::string& id, const std::string& email, const std::string& secretHash);
  void SetSecret(const std::string& id, const std::string& secretHash);

  void PutResetCode(const std::string& email, const ResetCode& code);
  std::optional<ResetCode> ResetCodeOf(const std::string& email);
  void CountGuess(const std::string& email);
  void DropResetCode(const std::string& email);

  // Cloud copies of an account's files.
  void PutCloudFile(const std::string& account, const std::string& name, const std::string& data);
  std::optional<std::string> CloudFile(const std::string& account, const std::string& name);

  // Shared hills and data records; an empty record removes the entry.
  void PutHill(const std::string& id, const std::string& record);
  std::optional<std::string> Hill(const std::string& id);
  /// Some shared hill other than `exceptId`, drawn at random.
  std::optional<std::string> OtherHill(const std::string& exceptId);
  void PutRecord(const std::string& id, const std::string& record);
  std::optional<std::string> Record(const std::string& id);

  /// Leaves `seed` from `sender` at a depot and takes the oldest parcel of another sender there, in one
  /// transaction. A sender has at most one parcel waiting at a depot; leaving again replaces it.
  std::optional<std::string> SwapParcel(int depot, const std::string& sender, const std::string& seed,
                                        std::int64_t now);

 private:
  void PutOrRemove(const char* put, const char* remove, const std::string& id, const std::string& record);
  std::optional<std::string> One(const char* query, const std::string& key);

  std::mutex mutex_;
  std::unique_ptr<SQLite::Database> db_;
};

}  // namespace knoll::backend
