"""Prints the record in a wallet file, from the format's description alone and with none of the game's code.

usage: open_wallet.py DATA_FOLDER DEVICE_ID SALT
"""

import base64
import hashlib
import hmac
import pathlib
import sys

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM

folder, device, salt = sys.argv[1:]
name = hashlib.sha256(b"Vantor.App.Persistent").hexdigest() + ".wallet"
payload = base64.b64decode(pathlib.Path(folder, "Wallet", name).read_bytes(), validate=True)
key = hashlib.pbkdf2_hmac("sha256", device.encode(), salt.encode(), 10_000)

if payload[:2] == bytes([1, 12]):
    record = AESGCM(key).decrypt(payload[2:14], payload[14:], None)
else:
    assert payload[:2] == bytes([2, 16])
    assert hmac.digest(key, payload[2:-32], "sha256") == payload[-32:]
    cipher = Cipher(algorithms.AES(key), modes.CBC(payload[2:18])).decryptor()
    unpadder = padding.PKCS7(128).unpadder()
    record = unpadder.update(cipher.update(payload[18:-32]) + cipher.finalize()) + unpadder.finalize()
print(payload[0], record.decode(), end="")
