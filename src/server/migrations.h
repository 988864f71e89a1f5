// The schema, made and brought up to date by numbered migrations, the same statements for SQLite
// and PostgreSQL; each migration is one transaction.
#pragma once
#include <string>

// Applies every migration the database has not had; false with the reason when one fails.
bool migrate(std::string* error);
// The token secret: made on first start and kept in the database, so every server sharing it agrees.
bool loadSecret(std::string* secret, std::string* error);
