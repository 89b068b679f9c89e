// The keys derived once per password and file salt: PBKDF2-HMAC-SHA1 as RFC 6070 gives
// it, and a file made by SQLCipher from the password opened with the derived key, while
// a wrong password still does not open it.
#include "DbFixture.h"
#include "platform/db/DerivedKeys.h"
#include "support/TestRegistry.h"

class TestDerivedKeys : public QObject {
    Q_OBJECT
private slots:
    void rfc6070()
    {
        const struct {
            QByteArray password, salt;
            int iterations, length;
            QByteArray hex;
        } casos[] = {
            {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
            {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
            {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
            {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
             "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
            {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
        };
        for (const auto &c : casos)
            QCOMPARE(dbdetail::pbkdf2Sha1(c.password, c.salt, c.iterations, c.length).toHex(), c.hex);
    }

    // SQLCipher keyed the new file from the password; reopened, it is keyed with the
    // derived key, which must be the same.
    void reopenedWithTheDerivedKey()
    {
        DbFixture f;
        auto rs = f.open("TblAgenda");
        DbFixture::add(*rs, "Paciente", {"Ana"});
        rs.reset();
        QVERIFY(f.db.close());
        QVERIFY(dbdetail::keySpec(f.path, kClavePrueba).startsWith("x'"));
        DbStatus s;
        Database db = Database::open(f.path, kClavePrueba, s);
        QVERIFY2(s, qPrintable(s.message));
        QCOMPARE(RecordSet::open(db, "TblAgenda", s)->RecordCount(), 1);
        QVERIFY(db.close());
        Database otra = Database::open(f.path, "otra", s);
        QCOMPARE(s.error, DbError::WrongPassword);
    }
};

NUBROVEL_TEST(TestDerivedKeys)
#include "tst_DerivedKeys.moc"
