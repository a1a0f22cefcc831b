#include "server/wire/Records.h"

namespace knoll {

using wire::Json;
using wire::Read;
using wire::Write;

void to_json(Json& json, const Clock& record) {
  json = Json::object();
  Write(json, "Day", record.Day);
  Write(json, "Time", record.Time);
}
void from_json(const Json& json, Clock& record) {
  Read(json, "Day", record.Day);
  Read(json, "Time", record.Time);
}

void to_json(Json& json, const TreeIndex& record) {
  json = Json::object();
  Write(json, "IDs", record.IDs);
}
void from_json(const Json& json, TreeIndex& record) {
  Read(json, "IDs", record.IDs);
}

void to_json(Json& json, const CardTime::Body& record) {
  json = Json::object();
  Write(json, "Day", record.Day);
  json["Hour"] = record.Hour;
}
void from_json(const Json& json, CardTime::Body& record) {
  Read(json, "Day", record.Day);
  Read(json, "Hour", record.Hour);
}

void to_json(Json& json, const CardTime& record) {
  json = Json::object();
  Write(json, "Time", record.Time);
}
void from_json(const Json& json, CardTime& record) {
  Read(json, "Time", record.Time);
}

void to_json(Json& json, const AdsContent& record) {
  json = Json::object();
  json["Id"] = record.Id;
  Write(json, "Ads", record.Ads);
}
void from_json(const Json& json, AdsContent& record) {
  Read(json, "Id", record.Id);
  Read(json, "Ads", record.Ads);
}

void to_json(Json& json, const TodayAnnounce& record) {
  json = Json::object();
  Write(json, "Announce", record.Announce);
  json["Id"] = record.Id;
}
void from_json(const Json& json, TodayAnnounce& record) {
  Read(json, "Announce", record.Announce);
  Read(json, "Id", record.Id);
}

void to_json(Json& json, const Letter& record) {
  json = Json::object();
  json["Id"] = record.Id;
  Write(json, "Plot", record.Plot);
}
void from_json(const Json& json, Letter& record) {
  Read(json, "Id", record.Id);
  Read(json, "Plot", record.Plot);
}

void to_json(Json& json, const ServerSeedUpload& record) {
  json = Json::object();
  json["Id"] = record.Id;
  Write(json, "Pwd", record.Pwd);
  Write(json, "Seed", record.Seed);
}
void from_json(const Json& json, ServerSeedUpload& record) {
  Read(json, "Id", record.Id);
  Read(json, "Pwd", record.Pwd);
  Read(json, "Seed", record.Seed);
}

void to_json(Json& json, const ServerSeed& record) {
  json = Json::object();
  json["Id"] = record.Id;
  Write(json, "Seed", record.Seed);
}
void from_json(const Json& json, ServerSeed& record) {
  Read(json, "Id", record.Id);
  Read(json, "Seed", record.Seed);
}

void to_json(Json& json, const Visite_Insert& record) {
  json = Json::object();
  Write(json, "ID", record.ID);
  Write(json, "Record", record.Record);
}
void from_json(const Json& json, Visite_Insert& record) {
  Read(json, "ID", record.ID);
  Read(json, "Record", record.Record);
}

void to_json(Json& json, const NeighborId& record) {
  json = Json::object();
  Write(json, "ID", record.ID);
}
void from_json(const Json& json, NeighborId& record) {
  Read(json, "ID", record.ID);
}

void to_json(Json& json, const Visite_Read& record) {
  json = Json::object();
  Write(json, "Record", record.Record);
}
void from_json(const Json& json, Visite_Read& record) {
  Read(json, "Record", record.Record);
}

void to_json(Json& json, const Cloud_Upload& record) {
  json = Json::object();
  Write(json, "Data", record.Data);
  Write(json, "FileName", record.FileName);
  Write(json, "ID", record.ID);
  Write(json, "Password", record.Password);
}
void from_json(const Json& json, Cloud_Upload& record) {
  Read(json, "Data", record.Data);
  Read(json, "FileName", record.FileName);
  Read(json, "ID", record.ID);
  Read(json, "Password", record.Password);
}

void to_json(Json& json, const Cloud_Download& record) {
  json = Json::object();
  Write(json, "FileName", record.FileName);
  Write(json, "ID", record.ID);
  Write(json, "Password", record.Password);
}
void from_json(const Json& json, Cloud_Download& record) {
  Read(json, "FileName", record.FileName);
  Read(json, "ID", record.ID);
  Read(json, "Password", record.Password);
}

void to_json(Json& json, const Cloud_Read& record) {
  json = Json::object();
  Write(json, "Data", record.Data);
}
void from_json(const Json& json, Cloud_Read& record) {
  Read(json, "Data", record.Data);
}

void to_json(Json& json, const AccountRequest& record) {
  json = Json::object();
  Write(json, "Email", record.Email);
  Write(json, "ID", record.ID);
  Write(json, "Key", record.Key);
  Write(json, "Password", record.Password);
}
void from_json(const Json& json, AccountRequest& record) {
  Read(json, "Email", record.Email);
  Read(json, "ID", record.ID);
  Read(json, "Key", record.Key);
  Read(json, "Password", record.Password);
}

void to_json(Json& json, const AccountReply& record) {
  json = Json::object();
  Write(json, "ID", record.ID);
  Write(json, "Password", record.Password);
}
void from_json(const Json& json, AccountReply& record) {
  Read(json, "ID", record.ID);
  Read(json, "Password", record.Password);
}

void to_json(Json& json, const ForgetPwdRequest& record) {
  json = Json::object();
  Write(json, "Email", record.Email);
  Write(json, "Key", record.Key);
}
void from_json(const Json& json, ForgetPwdRequest& record) {
  Read(json, "Email", record.Email);
  Read(json, "Key", record.Key);
}

void to_json(Json& json, const ChangePwdRequest& record) {
  json = Json::object();
  Write(json, "Code", record.Code);
  Write(json, "Email", record.Email);
  Write(json, "Key", record.Key);
  Write(json, "NewPassword", record.NewPassword);
  Write(json, "OldPassword", record.OldPassword);
}
void from_json(const Json& json, ChangePwdRequest& record) {
  Read(json, "Code", record.Code);
  Read(json, "Email", record.Email);
  Read(json, "Key", record.Key);
  Read(json, "NewPassword", record.NewPassword);
  Read(json, "OldPassword", record.OldPassword);
}

void to_json(Json& json, const WordListReply& record) {
  json = Json::object();
  Write(json, "Words", record.Words);
}
void from_json(const Json& json, WordListReply& record) {
  Read(json, "Words", record.Words);
}

void to_json(Json& json, const IdentityCheckRequest& record) {
  json = Json::object();
  Write(json, "AI", record.AI);
  Write(json, "IdCard", record.IdCard);
  Write(json, "Name", record.Name);
}
void from_json(const Json& json, IdentityCheckRequest& record) {
  Read(json, "AI", record.AI);
  Read(json, "IdCard", record.IdCard);
  Read(json, "Name", record.Name);
}

void to_json(Json& json, const IdentityCheckReply& record) {
  json = {{"errcode", record.errcode}, {"data", {{"result", {{"status", record.data.result.status}}}}}};
}
void from_json(const Json& json, IdentityCheckReply& record) {
  Read(json, "errcode", record.errcode);
  Read(wire::Member(wire::Member(json, "data"), "result"), "status", record.data.result.status);
}

}  // namespace knoll
