#pragma once
// A certificate authority made for one test and a server certificate for 127.0.0.1 and
// localhost that it signed, written as PEM files into a folder: a client that trusts
// caFile accepts a StandInServer speaking TLS with `server`; no other client does.
#include <filesystem>

#include "support/standin/StandInServer.h"

namespace kr::standin {

struct TestCertificates {
  explicit TestCertificates(const std::filesystem::path& folder);

  std::filesystem::path caFile;
  TlsIdentity server;
};

}  // namespace kr::standin
