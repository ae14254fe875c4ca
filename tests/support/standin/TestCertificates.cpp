/*
 * Makes a throwaway certificate chain for TLS tests: a self-signed authority and a loopback server
 * certificate signed with its key, saved as PEM files. The constructor creates both keys and
 * certificates in memory first and writes the files last. Failures caught by require() become
 * exceptions, and the owning pointers free the OpenSSL objects on the way out. The authority's
 * private key is never written.
 */
#include "support/standin/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace kr::standin {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// One day is enough because the certificates are made anew for each object.
constexpr long kValidSeconds = 24L * 60 * 60;

void require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key newKey() {
  Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  require(key != nullptr, "no key");
  return key;
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  // The context supplies the issuer and subject for values that are computed: "hash" is taken from
  // the subject's public key, so the key must be set before that extension is added.
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  require(extension != nullptr, "bad extension");
  X509_add_ext(certificate, extension, -1);
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(extension);
}

// A certificate for `name` holding `key`, signed by the issuer's key (itself when none).
Certificate makeCertificate(const char* name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, long serial) {
  Certificate certificate(X509_new(), X509_free);
  X509* made = certificate.get();
  // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(made, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(made), serial);
  // Starts a minute in the past, so a small clock difference does not make the certificate not yet
  // valid.
  X509_gmtime_adj(X509_getm_notBefore(made), -60);
  X509_gmtime_adj(X509_getm_notAfter(made), kValidSeconds);
  X509_set_pubkey(made, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
  X509* signer = issuer ? issuer : made;
  // Needs the subject name set above, because a self-signed certificate copies its own.
  X509_set_issuer_name(made, X509_get_subject_name(signer));
  if (issuer) {
    addExtension(made, signer, NID_basic_constraints, "critical,CA:FALSE");
    // Clients match the address against these entries, and an IP address needs an IP entry rather
    // than a DNS one.
    addExtension(made, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    addExtension(made, signer, NID_ext_key_usage, "serverAuth");
  } else {
    addExtension(made, signer, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(made, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  }
  addExtension(made, signer, NID_subject_key_identifier, "hash");
  // Signing comes last since the signature covers every field set before. It returns the
  // signature's size, hence the test for more than 0.
  require(X509_sign(made, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "cannot sign");
  return certificate;
}

void writePem(const std::filesystem::path& file, X509* certificate, EVP_PKEY* key) {
  std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "w"), std::fclose);
  require(out != nullptr, "cannot write");
  // Writes the certificate when one is given, otherwise the key. The key is stored without
  // encryption, so the server can load it without a password.
  require(certificate ? PEM_write_X509(out.get(), certificate) == 1
                      : PEM_write_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "cannot write PEM");
}

}  // namespace

TestCertificates::TestCertificates(const std::filesystem::path& folder) {
  const Key authorityKey = newKey();
  const Certificate authority = makeCertificate("Kestrun test authority", authorityKey.get(), nullptr, nullptr, 1);
  // The server has a key of its own, and its serial number differs from the authority's because
  // both certificates carry the same issuer.
  const Key serverKey = newKey();
  const Certificate serverCertificate =
      makeCertificate("127.0.0.1", serverKey.get(), authority.get(), authorityKey.get(), 2);
  caFile = folder / "test-ca.pem";
  server.certificateFile = folder / "server-certificate.pem";
  server.keyFile = folder / "server-key.pem";
  writePem(caFile, authority.get(), nullptr);
  writePem(server.certificateFile, serverCertificate.get(), nullptr);
  writePem(server.keyFile, nullptr, serverKey.get());
}

}  // namespace kr::standin
