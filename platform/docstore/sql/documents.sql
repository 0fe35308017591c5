-- The document store's schema on a shared PostgreSQL server. Applied with an
-- administrator's connection, in the schema first on its search_path; run it
-- again after an update (every statement may run twice). The login role of
-- the game, deskbound_player, must exist first: it may read the documents
-- and call the write functions, nothing else.
--
-- A writer is known by a handle, the first 32 hex digits of the SHA-256 of
-- "deskbound-writer\n" followed by its secret. The secret stays with the
-- player (its data folder); the database keeps only the handle, which every
-- reader sees as a document's owner and which authorises nothing: a write
-- carries the secret, and the functions below hash it and change only rows
-- of that handle.
BEGIN;
SET LOCAL client_min_messages = warning;
-- Two administrators provisioning at once queue here instead of racing on
-- the catalogue.
SELECT pg_advisory_xact_lock(7301190423);

CREATE TABLE IF NOT EXISTS documents(
    seq BIGSERIAL PRIMARY KEY,
    path TEXT NOT NULL UNIQUE,
    collection TEXT NOT NULL,
    id TEXT NOT NULL,
    owner TEXT NOT NULL,
    version BIGINT NOT NULL DEFAULT 1,
    fields JSONB NOT NULL);
-- A table an older game made for itself becomes the administrator's; its
-- rows keep the owner ids they show, which no secret hashes to, so they are
-- read-only from now on.
ALTER TABLE documents OWNER TO CURRENT_USER;
ALTER TABLE documents ADD COLUMN IF NOT EXISTS version BIGINT NOT NULL DEFAULT 1;
CREATE INDEX IF NOT EXISTS documents_by_collection ON documents(collection, seq);

CREATE OR REPLACE FUNCTION document_writer(secret TEXT) RETURNS TEXT
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT left(encode(sha256(convert_to('deskbound-writer' || chr(10) || secret, 'UTF8')), 'hex'), 32) $$;

-- A document path: an even number of segments of 1..128 of [A-Za-z0-9_-].
CREATE OR REPLACE FUNCTION document_path_valid(doc_path TEXT) RETURNS BOOLEAN
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT doc_path ~ '^[A-Za-z0-9_-]{1,128}/[A-Za-z0-9_-]{1,128}(/[A-Za-z0-9_-]{1,128}/[A-Za-z0-9_-]{1,128})*$' $$;

-- Writes `new_fields` at `doc_path` for the writer of `secret`: a new row when
-- `expected_version` is NULL, else the row if it is still at that version.
-- 'ok', 'stale' (the row is not as read: read it again), 'not_owner', 'bad'.
CREATE OR REPLACE FUNCTION document_put(secret TEXT, doc_path TEXT, new_fields JSONB, expected_version BIGINT)
    RETURNS TEXT LANGUAGE plpgsql SECURITY DEFINER
    AS $$
DECLARE
    writer TEXT := document_writer(secret);
    found_owner TEXT;
BEGIN
    IF writer IS NULL OR secret = '' OR NOT coalesce(document_path_valid(doc_path), false)
       OR new_fields IS NULL OR jsonb_typeof(new_fields) <> 'object' THEN
        RETURN 'bad';
    END IF;
    IF expected_version IS NULL THEN
        INSERT INTO documents(path, collection, id, owner, fields)
            VALUES (doc_path, regexp_replace(doc_path, '/[^/]*$', ''), regexp_replace(doc_path, '^.*/', ''),
                    writer, new_fields)
            ON CONFLICT (path) DO NOTHING;
        RETURN CASE WHEN FOUND THEN 'ok' ELSE 'stale' END;
    END IF;
    UPDATE documents SET fields = new_fields, version = version + 1
        WHERE path = doc_path AND owner = writer AND version = expected_version;
    IF FOUND THEN
        RETURN 'ok';
    END IF;
    SELECT owner INTO found_owner FROM documents WHERE path = doc_path;
    IF FOUND AND found_owner <> writer THEN
        RETURN 'not_owner';
    END IF;
    RETURN 'stale';
END $$;

-- Removes the writer's document at `doc_path`: 'ok' (also when there is
-- none), 'not_owner', 'bad'.
CREATE OR REPLACE FUNCTION document_remove(secret TEXT, doc_path TEXT)
    RETURNS TEXT LANGUAGE plpgsql SECURITY DEFINER
    AS $$
DECLARE
    writer TEXT := document_writer(secret);
BEGIN
    IF writer IS NULL OR secret = '' OR NOT coalesce(document_path_valid(doc_path), false) THEN
        RETURN 'bad';
    END IF;
    DELETE FROM documents WHERE path = doc_path AND owner = writer;
    IF FOUND OR NOT EXISTS (SELECT 1 FROM documents WHERE path = doc_path) THEN
        RETURN 'ok';
    END IF;
    RETURN 'not_owner';
END $$;

-- The game's role reads and calls the functions; the rows and the functions
-- belong to the administrator who ran this.
REVOKE ALL ON documents FROM PUBLIC;
REVOKE ALL ON FUNCTION document_put(TEXT, TEXT, JSONB, BIGINT) FROM PUBLIC;
REVOKE ALL ON FUNCTION document_remove(TEXT, TEXT) FROM PUBLIC;
-- The functions run as their owner: they find only this schema's objects
-- (a temporary table of the caller's is searched last).
DO $$ BEGIN
    EXECUTE format('ALTER FUNCTION document_put(TEXT, TEXT, JSONB, BIGINT) SET search_path = pg_catalog, %I, pg_temp',
                   current_schema());
    EXECUTE format('ALTER FUNCTION document_remove(TEXT, TEXT) SET search_path = pg_catalog, %I, pg_temp',
                   current_schema());
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO deskbound_player', current_schema());
END $$;
REVOKE ALL ON documents FROM deskbound_player;
GRANT SELECT ON documents TO deskbound_player;
GRANT EXECUTE ON FUNCTION document_writer(TEXT) TO deskbound_player;
GRANT EXECUTE ON FUNCTION document_put(TEXT, TEXT, JSONB, BIGINT) TO deskbound_player;
GRANT EXECUTE ON FUNCTION document_remove(TEXT, TEXT) TO deskbound_player;
COMMIT;
